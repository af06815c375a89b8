#include "io/GcodeFlow.h"

#include "io/GcodeParameters.h"

#include <algorithm>

namespace {

using W = GcodeFlowWord;

const char* keywordText(W w)
{
    switch (w) {
    case W::Sub: return "sub";
    case W::Endsub: return "endsub";
    case W::Call: return "call";
    case W::Return: return "return";
    case W::If: return "if";
    case W::Elseif: return "elseif";
    case W::Else: return "else";
    case W::Endif: return "endif";
    case W::While: return "while";
    case W::Endwhile: return "endwhile";
    case W::Do: return "do";
    case W::Repeat: return "repeat";
    case W::Endrepeat: return "endrepeat";
    case W::Break: return "break";
    case W::Continue: return "continue";
    case W::None: break;
    }
    return "";
}

std::string without(const GcodeOword& oword, W end)
{
    return oword.name + " " + keywordText(oword.keyword) + " without its " + keywordText(end);
}

} // namespace

std::string GcodeFlow::boundMessage() const
{
    return "more than " + std::to_string(maxRepeats_) +
           " blocks run again by loops and calls: a program that never ends is not drawn";
}

// The next line from `from` whose O word is name's, with one of ends as its keyword.
bool GcodeFlow::skipTo(const std::string& name, std::initializer_list<W> ends, GcodeCursor from, GcodeCursor& found,
                       W& which, std::string& message)
{
    GcodeCursor cursor = from, here;
    std::string_view text;
    while (gcodeNextLine(program_, cursor, here, text)) {
        if (!run(here)) {
            message = boundMessage();
            return false;
        }
        if (text.find_first_of("oO") == std::string_view::npos)
            continue;
        const GcodeOword mark = gcodeFlowMark(text);
        if (mark.name == name && std::find(ends.begin(), ends.end(), mark.keyword) != ends.end()) {
            found = here;
            which = mark.keyword;
            return true;
        }
    }
    return false;
}

// As skipPast, with an end not found said as oword's without it.
bool GcodeFlow::skipPastEnd(const GcodeOword& oword, W end, GcodeCursor& next, std::string& message)
{
    if (skipPast(oword.name, end, next, message))
        return true;
    if (message.empty())
        message = without(oword, end);
    return false;
}

// Reading goes on after the line of name's end.
bool GcodeFlow::skipPast(const std::string& name, W end, GcodeCursor& next, std::string& message)
{
    GcodeCursor found;
    W which = W::None;
    if (!skipTo(name, {end}, next, found, which, message))
        return false;
    next = found;
    GcodeCursor here;
    std::string_view text;
    gcodeNextLine(program_, next, here, text);
    return true;
}

// From an if or elseif not taken: to its next elseif, which is then tested, or past else or endif.
bool GcodeFlow::skipBranch(const GcodeOword& oword, GcodeCursor& next, std::string& message)
{
    GcodeCursor found;
    W which = W::None;
    if (!skipTo(oword.name, {W::Elseif, W::Else, W::Endif}, next, found, which, message)) {
        if (message.empty())
            message = without(oword, W::Endif);
        return false;
    }
    next = found;
    if (which == W::Elseif) {
        testing_ = oword.name;
        return true;
    }
    GcodeCursor here;
    std::string_view text;
    gcodeNextLine(program_, next, here, text);
    return true;
}

// A sub known from having been passed over, or else the first of that name after the call, as
// LinuxCNC looks for it: one defined earlier but first reached from a later call is not found.
bool GcodeFlow::findSub(const std::string& name, GcodeCursor from, GcodeCursor& body, std::string& message)
{
    if (const auto known = subs_.find(name); known != subs_.end()) {
        body = known->second;
        return true;
    }
    GcodeCursor cursor = from, here;
    std::string_view text;
    while (gcodeNextLine(program_, cursor, here, text)) {
        // a search is reading too: a program of many calls ahead must not read its file endlessly
        if (++repeats_ > maxRepeats_) {
            message = boundMessage();
            return false;
        }
        if (text.find_first_of("oO") == std::string_view::npos)
            continue;
        const GcodeOword mark = gcodeFlowMark(text);
        if (mark.keyword == W::Sub && mark.name == name) {
            body = subs_[name] = cursor;
            return true;
        }
    }
    message = name + " call of a subroutine that is not in the file after it nor passed before it";
    return false;
}

bool GcodeFlow::call(const GcodeOword& oword, GcodeCursor& next, std::string& message)
{
    if (frames_.size() > kMaxGcodeCallDepth) {
        message = "calls nested more than " + std::to_string(kMaxGcodeCallDepth) + " deep, as LinuxCNC allows";
        return false;
    }
    if (oword.values.size() > GcodeParameters::kArguments) {
        message = oword.name + " call with more than " + std::to_string(GcodeParameters::kArguments) + " arguments";
        return false;
    }
    GcodeCursor body;
    if (!findSub(oword.name, next, body, message))
        return false;
    parameters_.enterCall(oword.values);
    frames_.push_back({next, {}});
    next = body;
    return true;
}

// endsub or return: the value given, if any, is the caller's #<_value>
bool GcodeFlow::leave(const GcodeOword& oword, GcodeCursor& next, std::string& message)
{
    if (frames_.size() == 1) {
        message = oword.name + " " + keywordText(oword.keyword) + " outside a call";
        return false;
    }
    next = frames_.back().returnTo;
    frames_.pop_back();
    parameters_.leaveCall();
    parameters_.set("_value_returned", oword.values.empty() ? 0.0 : 1.0);
    if (!oword.values.empty())
        parameters_.set("_value", oword.values[0]);
    return true;
}

GcodeFlow::Loop* GcodeFlow::loop(const std::string& name)
{
    std::vector<Loop>& loops = frames_.back().loops;
    for (auto l = loops.rbegin(); l != loops.rend(); ++l)
        if (l->name == name)
            return &*l;
    return nullptr;
}

// A while opens a loop, or closes the do of the same name.
bool GcodeFlow::whileWord(const GcodeOword& oword, GcodeCursor here, GcodeCursor& next, std::string& message)
{
    std::vector<Loop>& loops = frames_.back().loops;
    const bool condition = oword.values[0] != 0;
    if (!loops.empty() && loops.back().name == oword.name && loops.back().kind == W::Do) {
        if (condition)
            next = loops.back().start;
        else
            loops.pop_back();
        return true;
    }
    if (condition) {
        loops.push_back({oword.name, W::While, here, 0});
        return true;
    }
    return skipPastEnd(oword, W::Endwhile, next, message);
}

bool GcodeFlow::loopEnd(const GcodeOword& oword, GcodeCursor& next, std::string& message)
{
    const W opener = oword.keyword == W::Endwhile ? W::While : W::Repeat;
    std::vector<Loop>& loops = frames_.back().loops;
    if (loops.empty() || loops.back().name != oword.name || loops.back().kind != opener) {
        message = oword.name + " " + keywordText(oword.keyword) + " without its " + keywordText(opener);
        return false;
    }
    Loop& l = loops.back();
    if (opener == W::While) {
        next = l.start;
        loops.pop_back();
    } else if (--l.remaining >= 1) {
        next = l.start;
    } else {
        loops.pop_back();
    }
    return true;
}

bool GcodeFlow::breakOrContinue(const GcodeOword& oword, GcodeCursor& next, std::string& message)
{
    Loop* l = loop(oword.name);
    if (!l) {
        message = oword.name + " " + keywordText(oword.keyword) + " outside its loop";
        return false;
    }
    std::vector<Loop>& loops = frames_.back().loops;
    loops.erase(loops.begin() + (l - loops.data()) + 1, loops.end());
    const Loop open = loops.back();
    if (oword.keyword == W::Continue && (open.kind != W::Repeat || open.remaining - 1 >= 1)) {
        if (open.kind == W::Repeat)
            loops.back().remaining -= 1;
        if (open.kind == W::While)
            loops.pop_back();
        next = open.start;
        return true;
    }
    loops.pop_back();
    const W end = open.kind == W::While ? W::Endwhile : open.kind == W::Repeat ? W::Endrepeat : W::While;
    if (!skipPast(open.name, end, next, message)) {
        if (message.empty())
            message = oword.name + " " + keywordText(oword.keyword) + " in a loop without its " + keywordText(end);
        return false;
    }
    return true;
}

bool GcodeFlow::step(const GcodeOword& oword, GcodeCursor here, GcodeCursor& next, std::string& message)
{
    message.clear();
    const bool tested = testing_ == oword.name && oword.keyword == W::Elseif;
    testing_.clear();
    switch (oword.keyword) {
    case W::Sub:
        subs_[oword.name] = next;
        return skipPastEnd(oword, W::Endsub, next, message);
    case W::Endsub: case W::Return: return leave(oword, next, message);
    case W::Call: return call(oword, next, message);
    case W::If: return oword.values[0] != 0 || skipBranch(oword, next, message);
    case W::Elseif:
        if (tested)
            return oword.values[0] != 0 || skipBranch(oword, next, message);
        [[fallthrough]];
    case W::Else:
        // the branch before it was taken
        return skipPastEnd(oword, W::Endif, next, message);
    case W::Endif: return true;
    case W::While: return whileWord(oword, here, next, message);
    case W::Do: frames_.back().loops.push_back({oword.name, W::Do, next, 0}); return true;
    case W::Repeat:
        if (oword.values[0] >= 1) {
            frames_.back().loops.push_back({oword.name, W::Repeat, next, oword.values[0]});
            return true;
        }
        return skipPastEnd(oword, W::Endrepeat, next, message);
    case W::Endwhile: case W::Endrepeat: return loopEnd(oword, next, message);
    case W::Break: case W::Continue: return breakOrContinue(oword, next, message);
    case W::None: break;
    }
    return true;
}
