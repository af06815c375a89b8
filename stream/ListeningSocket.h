// The viewer's listening Unix socket: made private to its user, never taking the place of a
// live viewer or of a file that is not a socket, and removed when it closes.
#pragma once

#include <string>

#include <sys/types.h>

class ListeningSocket {
public:
    ListeningSocket() = default; // no socket: fd() is -1
    ~ListeningSocket();
    ListeningSocket(ListeningSocket&& other) noexcept;
    ListeningSocket& operator=(ListeningSocket&& other) noexcept;
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    // A non-blocking listening descriptor; -1 when there is none.
    int fd() const { return descriptor; }
    const std::string& path() const { return boundPath; }

private:
    friend struct ListenResult listenAt(const std::string& path);
    void close();

    int descriptor = -1;
    std::string boundPath;
    // the file bound, so that a socket someone else put in its place later is not removed
    dev_t device = 0;
    ino_t inode = 0;
};

// The socket, or why not (socket.fd() is then -1), in one line for "arcview: ERROR".
struct ListenResult {
    ListeningSocket socket;
    std::string error;
};

// Listens on path with mode 0600. A socket file no viewer answers on is replaced; a live one, a
// file that is not a socket and a socket of another user are left alone and are errors.
ListenResult listenAt(const std::string& path);
