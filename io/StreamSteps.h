// Which step a stream's arcs and lines belong to: what its step messages say, what an arc says
// of itself, and what a clear leaves. The steps it notes are a file's (ArcFile::steps), so that a
// stream shown live and one read whole step alike. Pure.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "io/StreamMessage.h"

class StreamSteps {
public:
    using Steps = std::map<std::int64_t, std::string>;

    // the step of an arc or a line that names none
    std::int64_t next();
    // An arc that names its own, as an exported scene read back does; what follows stays where
    // the step messages put it.
    std::int64_t own(std::int64_t step, const std::string& label, Steps& steps);
    // What follows belongs to step; the reason to say when it does not grow past the last one
    // (it is taken as given).
    std::optional<std::string> start(const StreamStep& step, Steps& steps);
    // Everything sent so far is gone, steps too: the step sent last still holds what follows, and
    // the next need not pass it.
    void clear(Steps& steps);

private:
    std::int64_t step = 0; // 0 before the first step message
    std::string label;
    bool stepped = false; // a step was given: the stream is one of steps
    std::optional<std::int64_t> last; // the last step message since the start or the last clear
    bool sentAny = false; // an arc or a line since the start or the last clear
};
