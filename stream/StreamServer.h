// What the viewer holds while it listens or reads standard input: sources read, and their
// lines parsed, on a thread of their own; the drawing thread drains the results once a frame
// and replies to a client without ever waiting on one.
//
//     ListenResult listening = listenAt(chooseSocketPath(given, processSocketEnvironment()).path);
//     StreamServer<StreamMessage> server(std::move(listening.socket), -1, {parse, nameOf},
//                                        [] { glfwPostEmptyEvent(); });
//     for (auto& item : server.drain()) ...
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "stream/ListeningSocket.h"
#include "stream/StreamQueue.h"
#include "stream/StreamReader.h"

struct StreamServerLimits : StreamLimits {
    // per source; past it, that source is not read until the next drain
    std::size_t shareBytes = std::size_t{8} << 20;
};

template <class Message> class StreamServer {
public:
    // listener may hold no socket, inputFd be -1 (none; 0 for standard input, which is read
    // but not closed). wake runs on the reading thread after new items were queued: the
    // viewer's posts an empty event so that an idle loop drains them.
    StreamServer(ListeningSocket listener, int inputFd, StreamParsing<Message> parsing, std::function<void()> wake,
                 StreamServerLimits limits = {})
        : queue(std::move(parsing), limits.shareBytes),
          reader(queue, std::move(listener), inputFd, limits, std::move(wake))
    {
    }

    // Everything since the last drain, in order per source; does not block.
    std::vector<StreamItem<Message>> drain()
    {
        auto [items, someoneWaited] = queue.take();
        if (someoneWaited)
            reader.roomAgain();
        return std::move(items);
    }

    // See StreamReader::reply: queued without blocking; false for no open client or a client
    // that reads none of its replies. This is how a caller refuses what it will not take
    // (too many arcs): it replies an error line to that source.
    bool reply(SourceId source, std::string_view line) { return reader.reply(source, line); }

    StreamBacklog backlog() { return queue.backlog(); }

private:
    StreamQueue<Message> queue; // before the reader: its thread pushes from the start
    StreamReader reader;
};
