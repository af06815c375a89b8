// The O words of a G-code program as LinuxCNC's interpreter runs them: subroutines (sub,
// endsub, return, call with arguments as #1-#30), if/elseif/else/endif, while/endwhile,
// do/while, repeat/endrepeat, break and continue. Blocks match by their O name, as in
// LinuxCNC, not by nesting. Subroutines are those of the same file: one passed over before the
// call, or the first after it.
// The one place that knows where reading goes next.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "io/GcodeLines.h"
#include "io/GcodeWords.h"

class GcodeParameters;

// LinuxCNC's own: a tenth call within nine is refused
inline constexpr std::size_t kMaxGcodeCallDepth = 9;

class GcodeFlow {
public:
    GcodeFlow(std::string_view program, GcodeParameters& parameters, std::uint64_t maxRepeats)
        : program_(program), parameters_(parameters), maxRepeats_(maxRepeats), frames_(1)
    {
    }

    // Counts the block at here toward the bound on what is read again; false past it. Inline:
    // every line of every program passes here.
    bool run(GcodeCursor here)
    {
        if (here.line <= furthest_)
            return ++repeats_ <= maxRepeats_;
        furthest_ = here.line;
        return true;
    }
    // What the O word read at here does: next is the line after it on entry, where reading
    // goes on when it returns. false with message: the fault of that line.
    bool step(const GcodeOword& oword, GcodeCursor here, GcodeCursor& next, std::string& message);
    std::string boundMessage() const;

private:
    struct Loop {
        std::string name;
        GcodeFlowWord kind;   // While, Do or Repeat
        GcodeCursor start;    // a while's own line (its condition is read again); the line after do or repeat
        double remaining = 0; // of a repeat
    };
    struct Frame {
        GcodeCursor returnTo;
        std::vector<Loop> loops;
    };

    bool skipTo(const std::string& name, std::initializer_list<GcodeFlowWord> ends, GcodeCursor from,
                GcodeCursor& found, GcodeFlowWord& which, std::string& message);
    bool skipBranch(const GcodeOword& oword, GcodeCursor& next, std::string& message);
    bool skipPast(const std::string& name, GcodeFlowWord end, GcodeCursor& next, std::string& message);
    bool skipPastEnd(const GcodeOword& oword, GcodeFlowWord end, GcodeCursor& next, std::string& message);
    bool findSub(const std::string& name, GcodeCursor from, GcodeCursor& body, std::string& message);
    bool call(const GcodeOword& oword, GcodeCursor& next, std::string& message);
    bool leave(const GcodeOword& oword, GcodeCursor& next, std::string& message);
    bool whileWord(const GcodeOword& oword, GcodeCursor here, GcodeCursor& next, std::string& message);
    bool loopEnd(const GcodeOword& oword, GcodeCursor& next, std::string& message);
    bool breakOrContinue(const GcodeOword& oword, GcodeCursor& next, std::string& message);
    Loop* loop(const std::string& name);

    std::string_view program_;
    GcodeParameters& parameters_;
    std::uint64_t maxRepeats_;
    std::uint64_t repeats_ = 0;
    int furthest_ = 0;               // the furthest line read so far: lines up to it are read again
    std::vector<Frame> frames_;      // [0] the program itself
    std::unordered_map<std::string, GcodeCursor> subs_; // each sub's first line in its body
    std::string testing_;            // the if whose next elseif is tested, not passed over
};
