// One line a program sends the viewer over a stream (standard input or its socket), parsed: an
// arc exactly as a line of an NDJSON file gives it, context it logs beside arcs, or what names the
// client, starts a step, clears its drawing or asks to hear when everything before is on screen.
// docs/STREAM.md describes the lines. Pure: no threads, no sockets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "io/ArcJsonReader.h"

// Context, drawn grey under the arcs like a drawing's lines. World coordinates.
struct StreamPoint {
    glm::dvec3 position;
};
struct StreamSegment {
    glm::dvec3 start;
    glm::dvec3 end;
};
struct StreamHello {
    std::string name; // never empty
};
// What follows belongs to this step. Whether the numbers grow is the session's to judge.
struct StreamStep {
    std::int64_t number;
    std::string label; // empty when none was given
};
struct StreamClear {};
struct StreamSync {
    std::string id; // the JSON text of the id exactly as it came ("7", "\"a\\u0062\""): echo it
};
// A line left out, and why; the caller prints "client:LINE: reason" (":COLUMN" after the line
// where column is not 0) and reads on.
struct StreamSkip {
    std::string reason;
    int column = 0;
};

// std::monostate: a blank line, which says nothing. The arc's index is 0 and its line 1.
using StreamMessage = std::variant<std::monostate, JsonArc, StreamPoint, StreamSegment, StreamHello, StreamStep,
                                   StreamClear, StreamSync, StreamSkip>;

struct ParsedStreamLine {
    StreamMessage message;
    // members not read, as an arc file's are: "ignoring unknown field \"lable\"". The message
    // still counts; the caller says each once per client, as a file's are said once per file.
    std::vector<std::string> warnings;
};

// The kind of message is its one member named point, segment, hello, step, clear or sync; a
// line with none of them is an arc, and one with two is skipped. A document {"arcs": [...]} is
// a file's form and skipped too: a stream sends one arc a line.
ParsedStreamLine parseStreamMessage(std::string_view line);
