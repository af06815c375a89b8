// The one queue between the reading thread and the drawing thread: parsed lines and events in
// the order they were read, bounded per source so that a client the viewer cannot keep up with
// waits on its own socket while the others go on.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "stream/StreamSink.h"

// A parsed line: what the parse function made of it, with where it came from.
template <class Message> struct StreamLine {
    SourceId source = 0;
    long long number = 0;
    Message message;
};

template <class Message> using StreamItem = std::variant<StreamLine<Message>, StreamEvent>;

// What the queue holds now, for a panel that shows how far behind the viewer is.
struct StreamBacklog {
    std::size_t items = 0;
    std::size_t bytes = 0; // as counted against the sources' shares
};

template <class Message> struct StreamParsing {
    // Runs on the reading thread. An exception drops the line, said as LineFailed.
    std::function<Message(const StreamLineRef&)> parse;
    // The name a message gives its source (a hello), if any; may be empty for none.
    std::function<std::optional<std::string>(const Message&)> nameOf;
};

template <class Message> class StreamQueue final : public StreamSink {
public:
    // shareBytes: how much of one source may wait before its reading pauses; each item counts
    // its line's bytes and a fixed overhead, so that empty lines are bounded too.
    StreamQueue(StreamParsing<Message> parsing, std::size_t shareBytes)
        : parsing(std::move(parsing)), shareBytes(shareBytes)
    {
    }

    // Everything queued since the last take, in the order read (so in order per source), and
    // whether a source was waiting for room (its reader is to be told). Never blocks for long:
    // the reading thread holds the lock only to push.
    std::pair<std::vector<StreamItem<Message>>, bool> take()
    {
        std::vector<StreamItem<Message>> taken;
        std::lock_guard<std::mutex> lock(mutex);
        taken.swap(items);
        queuedBytes.clear();
        totalBytes = 0;
        return {std::move(taken), std::exchange(someoneWaits, false)};
    }

    StreamBacklog backlog()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return {items.size(), totalBytes};
    }

    bool hasRoom(SourceId source) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto queued = queuedBytes.find(source);
        if (queued == queuedBytes.end() || queued->second < shareBytes)
            return true;
        someoneWaits = true;
        return false;
    }

    void line(const StreamLineRef& line) override
    {
        // parsed outside the lock, so that the drawing thread's take never waits for a parse
        std::optional<Message> message;
        std::string failure;
        try {
            message.emplace(parsing.parse(line));
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "the line could not be parsed";
        }
        if (!message) {
            event({StreamEvent::Kind::LineFailed, line.source, line.number, std::move(failure)});
            return;
        }
        std::optional<std::string> name = parsing.nameOf ? parsing.nameOf(*message) : std::nullopt;
        std::lock_guard<std::mutex> lock(mutex);
        charge(line.source, line.text.size());
        items.push_back(StreamLine<Message>{line.source, line.number, std::move(*message)});
        if (name)
            items.push_back(StreamEvent{StreamEvent::Kind::Named, line.source, line.number, std::move(*name)});
    }

    void event(StreamEvent event) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        // what a line caused (refused, failed, cut) counts against its source's share, so that a
        // client sending nothing but bad lines is bounded too; a source's coming and going is not
        if (event.line != 0)
            charge(event.source, event.text.size());
        items.push_back(std::move(event));
    }

private:
    static constexpr std::size_t itemOverheadBytes = 64;

    void charge(SourceId source, std::size_t textBytes)
    {
        queuedBytes[source] += textBytes + itemOverheadBytes;
        totalBytes += textBytes + itemOverheadBytes;
    }

    StreamParsing<Message> parsing;
    std::size_t shareBytes;
    std::mutex mutex;
    std::vector<StreamItem<Message>> items;
    std::unordered_map<SourceId, std::size_t> queuedBytes;
    std::size_t totalBytes = 0;
    bool someoneWaits = false;
};
