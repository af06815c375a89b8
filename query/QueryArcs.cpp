#include "query/QueryArcs.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include <sched.h>

#include "geometry/ArcReport.h"
#include "scene/ArcFromSettings.h"

namespace {
bool isReportField(QueryField f)
{
    return f == QueryField::Length || f == QueryField::Chord || f == QueryField::Width || f == QueryField::Height ||
           f == QueryField::Area;
}

// one loop per operator, so that each compiles to a tight pass over the column
template <typename Test>
void fill(const double* values, std::size_t n, std::uint8_t* out, Test test)
{
    for (std::size_t i = 0; i < n; ++i)
        out[i] = test(values[i]) ? 1 : 0;
}
// Measuring a report is the one costly step of a query, some 130 ns an arc: a million arcs' first
// query that reads one would take longer than a user waits for a list to narrow. Each arc's report
// is its own, so the range is measured in parts side by side, one a core.
constexpr std::size_t kArcsAPart = 16384;

// the cores this process may run on, which a pinned run has fewer of than the machine
std::size_t usableCores()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<std::size_t>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

template <typename Work>
void inParts(std::size_t first, std::size_t end, const Work& work)
{
    const std::size_t parts = std::min(usableCores(), (end - first + kArcsAPart - 1) / kArcsAPart);
    if (parts <= 1) {
        work(first, end);
        return;
    }
    const std::size_t size = (end - first + parts - 1) / parts;
    std::vector<std::thread> helpers;
    for (std::size_t from = first + size; from < end; from += size)
        helpers.emplace_back(work, from, std::min(end, from + size));
    work(first, std::min(end, first + size));
    for (std::thread& helper : helpers)
        helper.join();
}
} // namespace

QueryArcs::QueryArcs(const std::vector<ArcFile>& files, std::size_t count, PlaceOf place)
    : files(files), count(count), place(std::move(place))
{
}

QueryArcs::QueryArcs(const std::vector<ArcFile>& files) : QueryArcs(files, 0, nullptr)
{
    std::vector<std::size_t> starts;
    for (const ArcFile& file : files) {
        starts.push_back(count);
        count += file.arcs.size();
    }
    place = [starts = std::move(starts)](std::size_t i) {
        std::size_t f = 0;
        // files are few: a walk is as quick as a search
        while (f + 1 < starts.size() && starts[f + 1] <= i)
            ++f;
        return std::make_pair(f, i - starts[f]);
    };
}

const FileArc& QueryArcs::fileArc(std::size_t i) const
{
    const auto [file, index] = place(i);
    return files[file].arcs[index];
}

void QueryArcs::makeReportColumns(std::size_t end)
{
    if (end <= reportMade)
        return;
    for (QueryField f : {QueryField::Length, QueryField::Chord, QueryField::Width, QueryField::Height, QueryField::Area})
        numbers[static_cast<std::size_t>(f)].resize(count);
    const auto measure = [this](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const ArcReport report = measureArc(fileArc(i).arc, fileArc(i).rise);
            numbers[static_cast<std::size_t>(QueryField::Length)][i] = report.arcLength;
            numbers[static_cast<std::size_t>(QueryField::Chord)][i] = report.chordLength;
            numbers[static_cast<std::size_t>(QueryField::Width)][i] = report.width;
            numbers[static_cast<std::size_t>(QueryField::Height)][i] = report.height;
            numbers[static_cast<std::size_t>(QueryField::Area)][i] = report.area;
        }
    };
    inParts(reportMade, end, measure);
    reportMade = end;
}

void QueryArcs::makeProblems(std::size_t end)
{
    problems.resize(count);
    for (std::size_t i = problemsMade; i < end; ++i) {
        const FileArc& arc = fileArc(i);
        problems[i] = arc.problems | shapeProblems(arc.arc);
    }
    problemsMade = std::max(problemsMade, end);
}

void QueryArcs::makeColumn(QueryField field, std::size_t end)
{
    const auto f = static_cast<std::size_t>(field);
    if (isReportField(field)) {
        makeReportColumns(end);
        return;
    }
    if (end <= made[f])
        return;
    if (isTextField(field)) {
        if (fileOfMade < end) {
            fileOf.resize(count);
            for (std::size_t i = fileOfMade; i < end; ++i)
                fileOf[i] = static_cast<std::uint32_t>(place(i).first);
            fileOfMade = end;
        }
        std::vector<std::uint32_t>& column = texts[f];
        column.resize(count);
        for (std::size_t i = made[f]; i < end; ++i) {
            const FileArc& arc = fileArc(i);
            const SourceRef& s = arc.source;
            switch (field) {
            case QueryField::File: column[i] = fileOf[i]; break;
            case QueryField::Layer: column[i] = s.layer; break;
            case QueryField::Name: column[i] = arc.name; break;
            case QueryField::Entity: column[i] = s.entity; break;
            case QueryField::Handle: column[i] = s.handle; break;
            default: column[i] = s.blockPath; break;
            }
        }
        made[f] = end;
        return;
    }
    std::vector<double>& column = numbers[f];
    column.resize(count);
    const AppSettings base;
    for (std::size_t i = made[f]; i < end; ++i) {
        const FileArc& fa = fileArc(i);
        const CircleArc& arc = fa.arc;
        double value = 0.0;
        switch (field) {
        case QueryField::Radius: value = arc.radius; break;
        case QueryField::Sweep:
        case QueryField::Direction: value = arc.sweepAngle; break;
        case QueryField::Start: value = settingsOfArc(arc, base).startAngle; break;
        case QueryField::CenterX: value = arc.center.x; break;
        case QueryField::CenterY: value = arc.center.y; break;
        case QueryField::CenterZ: value = arc.center.z; break;
        case QueryField::NormalX: value = arc.normal.x; break;
        case QueryField::NormalY: value = arc.normal.y; break;
        case QueryField::NormalZ: value = arc.normal.z; break;
        case QueryField::Step: value = static_cast<double>(fa.step); break;
        default: value = fa.source.line; break;
        }
        column[i] = value;
    }
    made[f] = end;
}

void QueryArcs::compareNumbers(const QueryOp& op, std::size_t first, std::size_t n, Truths& out)
{
    makeColumn(op.field, first + n);
    const double* v = numbers[static_cast<std::size_t>(op.field)].data() + first;
    const double x = op.number;
    std::uint8_t* o = out.data();
    switch (op.compare) {
    case QueryCompare::Less: fill(v, n, o, [x](double a) { return a < x; }); break;
    case QueryCompare::LessEqual: fill(v, n, o, [x](double a) { return a <= x; }); break;
    case QueryCompare::Greater: fill(v, n, o, [x](double a) { return a > x; }); break;
    case QueryCompare::GreaterEqual: fill(v, n, o, [x](double a) { return a >= x; }); break;
    case QueryCompare::Equal: fill(v, n, o, [x](double a) { return a == x; }); break;
    default: fill(v, n, o, [x](double a) { return a != x; }); break;
    }
}

void QueryArcs::compareDirection(const QueryOp& op, std::size_t first, std::size_t n, Truths& out)
{
    makeColumn(QueryField::Direction, first + n);
    const double* v = numbers[static_cast<std::size_t>(QueryField::Direction)].data() + first;
    const bool equal = op.compare == QueryCompare::Equal;
    const double sign = op.number;
    // as the report's direction: a sweep that is not a number runs no way
    fill(v, n, out.data(), [=](double sweep) {
        const double runs = sweep > 0.0 ? 1.0 : sweep < 0.0 ? -1.0 : 0.0;
        return (runs == sign) == equal;
    });
}

const std::string& QueryArcs::textOf(QueryField field, std::size_t file, std::uint32_t index, std::string& joined) const
{
    const ArcFile& f = files[file];
    if (field == QueryField::File)
        return f.path;
    if (field != QueryField::Block)
        return f.texts.text(index);
    joined.clear();
    for (const std::string& block : f.texts.blocks(index))
        joined += (joined.empty() ? "" : "/") + block;
    return joined;
}

void QueryArcs::compareTexts(const QueryOp& op, std::size_t first, std::size_t n, Truths& out)
{
    makeColumn(op.field, first + n);
    const std::uint32_t* column = texts[static_cast<std::size_t>(op.field)].data() + first;
    // many arcs name the same few texts: each is tested once per file (0 not yet, 1 yes, 2 no)
    std::vector<std::vector<std::uint8_t>> known(files.size());
    std::string joined;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t file = fileOf[first + i];
        const std::uint32_t index = column[i];
        std::vector<std::uint8_t>& seen = known[file];
        if (index >= seen.size())
            seen.resize(std::max<std::size_t>(index + 1, 2 * seen.size()), 0);
        if (seen[index] == 0) {
            const std::string& text = textOf(op.field, file, index, joined);
            const bool match = op.compare == QueryCompare::Glob ? globMatches(op.text, text)
                                                                : (text == op.text) == (op.compare == QueryCompare::Equal);
            seen[index] = match ? 1 : 2;
        }
        out[i] = seen[index] == 1 ? 1 : 0;
    }
}

void QueryArcs::evaluate(const Query& query, std::size_t first, std::size_t n, std::vector<std::uint8_t>& matches)
{
    std::size_t depth = 0;
    const auto push = [&]() -> Truths& {
        if (stack.size() <= depth)
            stack.emplace_back();
        Truths& top = stack[depth++];
        top.resize(n);
        return top;
    };
    for (const QueryOp& op : query.program) {
        switch (op.kind) {
        case QueryOp::Kind::Compare: {
            Truths& out = push();
            if (op.field == QueryField::Direction)
                compareDirection(op, first, n, out);
            else if (isTextField(op.field))
                compareTexts(op, first, n, out);
            else
                compareNumbers(op, first, n, out);
            break;
        }
        case QueryOp::Kind::Has: {
            Truths& out = push();
            makeProblems(first + n);
            for (std::size_t i = 0; i < n; ++i)
                out[i] = (problems[first + i] & op.problems) != 0 ? 1 : 0;
            break;
        }
        case QueryOp::Kind::Not: {
            Truths& top = stack[depth - 1];
            for (std::size_t i = 0; i < n; ++i)
                top[i] ^= 1;
            break;
        }
        default: {
            const Truths& right = stack[--depth];
            Truths& left = stack[depth - 1];
            if (op.kind == QueryOp::Kind::And)
                for (std::size_t i = 0; i < n; ++i)
                    left[i] &= right[i];
            else
                for (std::size_t i = 0; i < n; ++i)
                    left[i] |= right[i];
            break;
        }
        }
    }
    std::copy(stack[0].begin(), stack[0].begin() + static_cast<std::ptrdiff_t>(n),
              matches.begin() + static_cast<std::ptrdiff_t>(first));
}
