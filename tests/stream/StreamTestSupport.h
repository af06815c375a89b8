// Fixtures of the stream tests: a private temporary folder, a client socket, and waiting for a
// condition with a generous deadline (a wait, never a measure of speed).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace streamtest {

constexpr auto generousWait = std::chrono::seconds(30);

// Polls the condition until it holds or the deadline passes; the result is whether it held.
template <class Condition> bool eventually(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + generousWait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A folder of its own under the test's temporary folder, short enough for a socket path.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "arcview-stream-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        folder = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(folder); }
    std::string file(const char* name) const { return (folder / name).string(); }

private:
    std::filesystem::path folder;
};

// A client's end of a connection; closed when it goes.
class Client {
public:
    explicit Client(const std::string& path)
    {
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close();
        }
    }
    ~Client() { close(); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool connected() const { return fd >= 0; }
    int descriptor() const { return fd; }

    // Blocking: returns once everything is sent, false if the viewer went away.
    bool send(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // The next line the viewer wrote, "<EOF>" at its end, "<TIMEOUT>" if none came in time.
    std::string readLine()
    {
        while (true) {
            const std::size_t end = received.find('\n');
            if (end != std::string::npos) {
                std::string line = received.substr(0, end);
                received.erase(0, end + 1);
                return line;
            }
            pollfd entry{fd, POLLIN, 0};
            if (poll(&entry, 1, static_cast<int>(std::chrono::milliseconds(generousWait).count())) != 1)
                return "<TIMEOUT>";
            char bytes[4096];
            const ssize_t count = ::read(fd, bytes, sizeof bytes);
            if (count <= 0)
                return "<EOF>";
            received.append(bytes, static_cast<std::size_t>(count));
        }
    }

    // Whether a send would block now: the socket buffer is full.
    bool sendWouldBlock() const
    {
        pollfd entry{fd, POLLOUT, 0};
        return poll(&entry, 1, 0) == 0;
    }

    void close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

private:
    int fd = -1;
    std::string received;
};

} // namespace streamtest
