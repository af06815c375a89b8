// Where the reading thread puts what it read: the queue of a StreamServer, seen without its
// message type so that the thread is compiled once.
#pragma once

#include <cstddef>

#include "stream/StreamEvent.h"

class StreamSink {
public:
    virtual ~StreamSink() = default;
    // Whether the source may be read from now. When not, the sink is to call the reader's
    // roomAgain() once it has room.
    virtual bool hasRoom(SourceId source) = 0;
    // Parses the line and queues the result (called on the reading thread).
    virtual void line(const StreamLineRef& line) = 0;
    virtual void event(StreamEvent event) = 0;
};
