#include "io/StreamText.h"

#include <nlohmann/json.hpp>

#include <set>
#include <variant>

#include "io/StreamSteps.h"

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view firstLine(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        std::string_view line = text.substr(begin, end - begin);
        while (!line.empty() && isBlank(line.front()))
            line.remove_prefix(1);
        if (!line.empty())
            return line;
        begin = end + 1;
    }
    return {};
}

class StreamTextReader {
public:
    explicit StreamTextReader(const std::string& name) : name(name) {}

    void take(long long line, std::string_view text)
    {
        if (text.size() > kMaxStreamLineBytes) {
            leaveOut(line, "a line longer than the 1 MiB a stream line may hold; left out");
            return;
        }
        ParsedStreamLine parsed = parseStreamMessage(text);
        for (const std::string& warning : parsed.warnings)
            say(line, warning);
        std::visit([&](auto& message) { takeMessage(line, message); }, parsed.message);
    }

    ArcFile finish() &&
    {
        // a hello names the stream's arcs, also those sent before it
        file.path = name;
        if (leftOut > 0)
            file.skipped["lines left out"] = leftOut;
        return std::move(file);
    }

private:
    void takeMessage(long long, std::monostate) {}
    void takeMessage(long long line, JsonArc& arc)
    {
        const std::int64_t step = arc.step ? steps.own(*arc.step, arc.stepLabel, file.steps) : steps.next();
        addArc(file, arc.arc,
               {std::move(arc.name), arc.color, static_cast<int>(line), static_cast<int>(file.arcs.size()), "JSON",
                {}, arc.layer, nullptr, step})
            .rise = arc.rise;
        flagLastArc(file, arc.problems, arc.givenNormal);
    }
    void takeMessage(long long, const StreamPoint& point)
    {
        file.lines.push_back({point.position, point.position, steps.next()});
    }
    void takeMessage(long long, const StreamSegment& segment)
    {
        file.lines.push_back({segment.start, segment.end, steps.next()});
    }
    void takeMessage(long long, const StreamHello& hello) { name = hello.name; }
    void takeMessage(long long line, const StreamStep& step)
    {
        if (std::optional<std::string> reason = steps.start(step, file.steps))
            say(line, *reason);
    }
    void takeMessage(long long, const StreamClear&)
    {
        file.arcs.clear();
        file.lines.clear();
        file.steps.clear();
        steps.clear(file.steps);
    }
    // the report at the end of input is the answer
    void takeMessage(long long, const StreamSync&) {}
    void takeMessage(long long line, const StreamSkip& skip) { leaveOut(line, skip.reason, skip.column); }

    void leaveOut(long long line, const std::string& reason, int column = 0)
    {
        ++leftOut;
        say(line, reason, column);
    }

    void say(long long line, const std::string& reason, int column = 0)
    {
        if (said.insert(reason).second)
            file.warnings.push_back(name + ":" + std::to_string(line) +
                                    (column > 0 ? ":" + std::to_string(column) : std::string()) + ": " + reason);
    }

    std::string name;
    ArcFile file;
    StreamSteps steps;
    std::set<std::string> said;
    int leftOut = 0;
};
} // namespace

bool readsAsStream(std::string_view text)
{
    const std::string_view line = firstLine(text);
    if (!nlohmann::json::accept(line))
        return false;
    const nlohmann::json value = nlohmann::json::parse(line);
    return !(value.is_object() && value.contains("arcs"));
}

ArcFile readStreamText(std::string_view text, const std::string& name)
{
    StreamTextReader reader(name);
    long long number = 0;
    // a last line without its newline is read all the same: whole, it is what its writer meant;
    // cut short, it is left out for what is wrong with it
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        reader.take(++number, text.substr(begin, end - begin));
        begin = end + 1;
    }
    return std::move(reader).finish();
}
