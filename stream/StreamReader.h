// The thread that reads every source of a stream server: it accepts clients on the listening
// socket, reads them and standard input a bounded amount each per round, cuts their bytes into
// lines for the sink and writes replies back as each client can take them. Nothing it does
// waits on the drawing thread, and nothing a client does stops it.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "stream/ListeningSocket.h"
#include "stream/StreamSink.h"

struct StreamLimits {
    std::size_t maxLineBytes = std::size_t{1} << 20;     // a longer line is refused
    std::size_t readBytesPerRound = std::size_t{64} << 10; // per source, so none starves the others
    std::size_t replyBacklogBytes = std::size_t{1} << 20;  // a client that reads no replies loses the rest
};

class StreamReader {
public:
    // Starts the thread. listener may hold no socket (standard input only); inputFd is -1 for
    // none, and is read but not closed (it is the process's). wake runs on the reading thread
    // after each round that gave the sink something.
    StreamReader(StreamSink& sink, ListeningSocket listener, int inputFd, StreamLimits limits,
                 std::function<void()> wake);
    // Stops and joins the thread, closes every connection (clients see end of file) and
    // removes the socket file.
    ~StreamReader();
    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;

    // Queues line (an LF added) for a client without blocking; false when the source is no
    // open client, has stopped reading, or has more than the backlog of replies unread.
    bool reply(SourceId source, std::string_view line);
    // The sink has room again: sources it had no room for are read again.
    void roomAgain();

    struct Connection;

private:
    void run();
    void poke();
    void acceptClients();
    void readFrom(Connection& connection);
    void writeTo(Connection& connection);
    void end(Connection& connection, std::string why);
    bool hasReplies(SourceId source);
    void give(StreamEvent event);

    StreamSink& sink;
    ListeningSocket listener;
    StreamLimits limits;
    std::function<void()> wake;
    int wakeRead = -1;
    int wakeWrite = -1;
    int spareFd = -1;
    std::atomic<bool> stopping{false};

    // the reading thread's own
    std::vector<std::unique_ptr<Connection>> connections;
    SourceId lastId = 0;
    unsigned clientsSeen = 0;
    std::vector<char> readBuffer;
    bool gave = false; // the sink got something this round: the drawing thread is to wake

    // replies waiting for their client, shared with reply()
    std::mutex outboxMutex;
    std::unordered_map<SourceId, std::string> outbox;

    std::thread thread; // last: starts once everything above exists
};
