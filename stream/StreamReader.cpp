#include "stream/StreamReader.h"

#include "stream/LineSplitter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

struct StreamReader::Connection {
    SourceId id;
    int fd;
    bool ownsFd;      // a client's socket; standard input is the process's
    bool regularFile; // a file still being written: its end is only where the writer has got to
    LineSplitter splitter;
    bool atEnd = false; // regularFile: read up to the writer, to look again in a while
    bool ended = false;
};

namespace {

// How long a growing file at its end waits before it is looked at again: a file is always
// "readable" to poll, so it is read on a clock instead.
constexpr int followFileMilliseconds = 200;
// New clients taken per round, so that a storm of connections does not hold up reading.
constexpr int acceptsPerRound = 16;

bool isRegularFile(int fd)
{
    struct stat status = {};
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

bool wouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

// Hands a source's lines to the sink as the splitter finds them.
struct LineHandOver {
    StreamSink& sink;
    SourceId source;
    void line(std::string_view text, long long number) { sink.line({source, number, text}); }
    void tooLong(long long number) { sink.event({StreamEvent::Kind::LineTooLong, source, number, ""}); }
};

} // namespace

StreamReader::StreamReader(StreamSink& sink, ListeningSocket listener, int inputFd, StreamLimits limits,
                           std::function<void()> wake)
    : sink(sink), listener(std::move(listener)), limits(limits), wake(std::move(wake)),
      readBuffer(limits.readBytesPerRound)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make the stream reader's wake pipe");
    wakeRead = pipeEnds[0];
    wakeWrite = pipeEnds[1];
    // a descriptor kept for the moment the process runs out of them: closing it lets one more
    // client be accepted and closed, instead of its connection waking every round for ever
    spareFd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (inputFd >= 0) {
        connections.push_back(std::unique_ptr<Connection>(
            new Connection{++lastId, inputFd, false, isRegularFile(inputFd), LineSplitter(limits.maxLineBytes)}));
        sink.event({StreamEvent::Kind::Connected, lastId, 0, "standard input"});
    }
    thread = std::thread(&StreamReader::run, this);
}

StreamReader::~StreamReader()
{
    stopping = true;
    poke();
    thread.join();
    for (const auto& connection : connections)
        if (connection->ownsFd && !connection->ended)
            close(connection->fd);
    close(wakeRead);
    close(wakeWrite);
    if (spareFd >= 0)
        close(spareFd);
}

bool StreamReader::reply(SourceId source, std::string_view line)
{
    {
        std::lock_guard<std::mutex> lock(outboxMutex);
        const auto waiting = outbox.find(source);
        if (waiting == outbox.end() || waiting->second.size() + line.size() + 1 > limits.replyBacklogBytes)
            return false;
        waiting->second.append(line);
        if (line.empty() || line.back() != '\n')
            waiting->second += '\n';
    }
    poke();
    return true;
}

void StreamReader::roomAgain() { poke(); }

void StreamReader::poke()
{
    // a full pipe already holds a wake-up: nothing is lost when this one fails
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakeWrite, &byte, 1);
}

void StreamReader::run()
{
    std::vector<pollfd> polls;
    std::vector<Connection*> polled;
    while (!stopping) {
        polls.assign({{wakeRead, POLLIN, 0}, {listener.fd(), POLLIN, 0}}); // fd -1: ignored by poll
        polled.clear();
        std::vector<Connection*> files;
        int timeout = -1;
        for (const auto& connection : connections) {
            const bool room = sink.hasRoom(connection->id);
            if (connection->regularFile) {
                if (room) {
                    files.push_back(connection.get());
                    timeout = connection->atEnd && timeout != 0 ? followFileMilliseconds : 0;
                }
                continue;
            }
            short events = room ? POLLIN : 0;
            if (hasReplies(connection->id))
                events |= POLLOUT;
            // a source without room is left out altogether: a hung-up peer would make poll
            // report it every round, whatever it was asked
            if (events != 0) {
                polls.push_back({connection->fd, events, 0});
                polled.push_back(connection.get());
            }
        }
        if (poll(polls.data(), polls.size(), timeout) < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "the stream reader cannot poll");
        if (stopping)
            break;

        gave = false;
        if (polls[0].revents != 0) {
            char bytes[256];
            while (read(wakeRead, bytes, sizeof bytes) > 0) {
            }
        }
        if ((polls[1].revents & POLLIN) != 0)
            acceptClients();
        for (std::size_t i = 0; i < polled.size(); ++i) {
            const pollfd& entry = polls[i + 2];
            if ((entry.revents & (POLLOUT | POLLERR | POLLHUP)) != 0 && (entry.events & POLLOUT) != 0)
                writeTo(*polled[i]);
            if ((entry.revents & (POLLIN | POLLERR | POLLHUP)) != 0 && (entry.events & POLLIN) != 0)
                readFrom(*polled[i]);
        }
        for (Connection* file : files)
            readFrom(*file);

        connections.erase(std::remove_if(connections.begin(), connections.end(),
                                         [](const auto& connection) { return connection->ended; }),
                          connections.end());
        if (gave && wake)
            wake();
    }
}

bool StreamReader::hasReplies(SourceId source)
{
    std::lock_guard<std::mutex> lock(outboxMutex);
    const auto waiting = outbox.find(source);
    return waiting != outbox.end() && !waiting->second.empty();
}

void StreamReader::give(StreamEvent event)
{
    sink.event(std::move(event));
    gave = true;
}

void StreamReader::acceptClients()
{
    for (int i = 0; i < acceptsPerRound; ++i) {
        const int fd = accept4(listener.fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if ((errno == EMFILE || errno == ENFILE) && spareFd >= 0) {
                close(spareFd);
                const int refused = accept(listener.fd(), nullptr, nullptr);
                if (refused >= 0)
                    close(refused);
                spareFd = open("/dev/null", O_RDONLY | O_CLOEXEC);
            }
            return;
        }
        connections.push_back(std::unique_ptr<Connection>(
            new Connection{++lastId, fd, true, false, LineSplitter(limits.maxLineBytes)}));
        {
            std::lock_guard<std::mutex> lock(outboxMutex);
            outbox[lastId];
        }
        give({StreamEvent::Kind::Connected, lastId, 0, "client " + std::to_string(++clientsSeen)});
    }
}

void StreamReader::readFrom(Connection& connection)
{
    const ssize_t count = read(connection.fd, readBuffer.data(), readBuffer.size());
    if (count > 0) {
        connection.atEnd = false;
        LineHandOver handOver{sink, connection.id};
        connection.splitter.feed({readBuffer.data(), static_cast<std::size_t>(count)}, handOver);
        gave = true;
    } else if (count == 0 && connection.regularFile) {
        connection.atEnd = true; // the writer may not be done: what follows is read later
    } else if (count == 0) {
        end(connection, "");
    } else if (!wouldBlock(errno)) {
        end(connection, std::strerror(errno));
    }
}

void StreamReader::writeTo(Connection& connection)
{
    std::lock_guard<std::mutex> lock(outboxMutex);
    const auto waiting = outbox.find(connection.id);
    if (waiting == outbox.end())
        return;
    std::string& bytes = waiting->second;
    // MSG_NOSIGNAL: a client that went away is an error of this send, not a SIGPIPE
    const ssize_t sent = send(connection.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0)
        bytes.erase(0, static_cast<std::size_t>(sent));
    else if (sent < 0 && !wouldBlock(errno))
        outbox.erase(waiting); // it reads no more: later replies are refused, its lines still read
}

void StreamReader::end(Connection& connection, std::string why)
{
    if (const long long cut = connection.splitter.unfinishedLine())
        give({StreamEvent::Kind::LineCut, connection.id, cut, ""});
    give({StreamEvent::Kind::Ended, connection.id, 0, std::move(why)});
    connection.ended = true;
    if (connection.ownsFd)
        close(connection.fd);
    std::lock_guard<std::mutex> lock(outboxMutex);
    outbox.erase(connection.id);
}
