#include "io/ArcReportJson.h"

#include <charconv>
#include <cstdlib>
#include <ostream>
#include <set>

#include "io/JsonText.h"

namespace {
using Layout = JsonText::Layout;

// What a file's arcs are written in before the text goes to the stream: large enough that a
// write moves many arcs, small beside the arcs themselves.
constexpr std::size_t kFlushBytes = 64 * 1024;

const char* directionName(ArcDirection direction)
{
    switch (direction) {
    case ArcDirection::CounterClockwise: return "counterclockwise";
    case ArcDirection::Clockwise: return "clockwise";
    case ArcDirection::None: break;
    }
    return "none";
}

void vector3(JsonText& json, const glm::dvec3& v)
{
    json.beginRow();
    for (int i = 0; i < 3; ++i)
        json.number(v[i]);
    json.end();
}

void numberMember(JsonText& json, const char* name, double value)
{
    json.key(name);
    json.number(value);
}

void vectorMember(JsonText& json, const char* name, const glm::dvec3& value)
{
    json.key(name);
    vector3(json, value);
}

void stringMember(JsonText& json, const char* name, const std::string& value)
{
    json.key(name);
    json.string(value);
}

// A float as the double of its shortest text: a colour read as 0.1 prints as 0.1 again, not
// as the 0.10000000149011612 the float holds.
double asWritten(float value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// The report's members, in the order they have always been written, into an open object.
void reportMembers(JsonText& json, const ArcReport& report)
{
    const CircleArc& arc = report.arc;
    json.key("arc");
    json.beginObject();
    vectorMember(json, "center", arc.center);
    vectorMember(json, "startDirection", arc.startDir);
    vectorMember(json, "normal", arc.normal);
    numberMember(json, "radius", arc.radius);
    numberMember(json, "sweepDegrees", arc.sweepAngle);
    // only a helix has one, so that every other arc's report reads as it always did
    if (report.rise != 0.0)
        numberMember(json, "rise", report.rise);
    stringMember(json, "direction", directionName(report.direction));
    json.end();
    json.key("rectangle");
    json.beginObject();
    json.key("corners");
    json.beginArray();
    for (const glm::dvec3& corner : report.corners)
        vector3(json, corner);
    json.end();
    numberMember(json, "width", report.width);
    numberMember(json, "height", report.height);
    numberMember(json, "area", report.area);
    json.end();
    vectorMember(json, "startPoint", report.startPoint);
    vectorMember(json, "endPoint", report.endPoint);
    numberMember(json, "chordLength", report.chordLength);
    numberMember(json, "arcLength", report.arcLength);
    json.key("segments");
    json.integer(report.segments);
}

// What the source says beyond its entity, each only when there is something to say, so that
// the reports of arcs without it read as they always did.
struct SourceExtras {
    const std::vector<InsertPlace>& inserts;
    HiddenAtStart hidden;
    const std::string& units;
};

void extraMembers(JsonText& json, const SourceExtras& extras)
{
    if (!extras.inserts.empty()) {
        json.key("inserts");
        json.beginArray();
        for (const InsertPlace& place : extras.inserts) {
            json.beginObject();
            stringMember(json, "handle", place.handle);
            if (place.row >= 0) {
                json.key("row");
                json.integer(place.row);
                json.key("column");
                json.integer(place.column);
            }
            json.end();
        }
        json.end();
    }
    if (extras.hidden != HiddenAtStart::No)
        stringMember(json, "hidden", hiddenAtStartWord(extras.hidden));
    if (!extras.units.empty())
        stringMember(json, "units", extras.units);
}

void sourceMember(JsonText& json, const std::string& file, int line, const std::string& entity, int index,
                  const std::string& handle, const std::string& layer, const std::vector<std::string>& blockPath,
                  const SourceExtras& extras)
{
    json.key("source");
    json.beginObject();
    stringMember(json, "file", file);
    json.key("line");
    json.integer(line);
    stringMember(json, "entity", entity);
    json.key("index");
    json.integer(index);
    stringMember(json, "handle", handle);
    stringMember(json, "layer", layer);
    json.key("blockPath");
    json.beginRow();
    for (const std::string& block : blockPath)
        json.string(block);
    json.end();
    extraMembers(json, extras);
    json.end();
}

void sourceMember(JsonText& json, const ArcSource& s)
{
    sourceMember(json, s.file, s.line, s.entity, s.index, s.handle, s.layer, s.blockPath,
                 {s.inserts, s.hidden, s.units});
}

// from the file's texts, with no copy of them
void sourceMember(JsonText& json, const ArcFile& file, const FileArc& arc)
{
    const FileTexts& t = file.texts;
    const SourceRef& s = arc.source;
    sourceMember(json, file.path, s.line, t.text(s.entity), s.index, t.text(s.handle), t.text(s.layer),
                 t.blocks(s.blockPath), {t.inserts(s.inserts), arc.hidden, file.units});
}

// An arc's step in a file of steps, and its step's label on the first arc of the step that
// carries one
struct StepMember {
    std::int64_t step;
    const std::string* label; // null when this arc does not carry it
};

// What is wrong with an arc, and its normal as given when that was not unit length; none for
// a sound arc, whose report then is what it always was.
struct Findings {
    ArcProblems problems = 0;
    std::optional<glm::dvec3> givenNormal;
};

void findingsMembers(JsonText& json, const Findings& findings)
{
    if (findings.problems == 0)
        return;
    json.key("problems");
    json.beginRow();
    for (const std::string_view word : problemWords(findings.problems))
        json.string(std::string(word));
    json.end();
    if (findings.givenNormal)
        vectorMember(json, "givenNormal", *findings.givenNormal);
}

// One element of "arcs": the report, what is wrong with the arc, then what the file said of it.
template <typename... Source>
void sourcedReport(JsonText& json, const ArcReport& report, const Findings& findings, const std::string& name,
                   const std::optional<glm::vec3>& color, const std::optional<StepMember>& step,
                   const Source&... source)
{
    json.beginObject();
    reportMembers(json, report);
    findingsMembers(json, findings);
    if (!name.empty())
        stringMember(json, "name", name);
    if (color) {
        json.key("color");
        json.beginRow();
        for (int i = 0; i < 3; ++i)
            json.number(asWritten((*color)[i]));
        json.end();
    }
    if (step) {
        json.key("step");
        json.integer(step->step);
        if (step->label != nullptr)
            stringMember(json, "stepLabel", *step->label);
    }
    sourceMember(json, source...);
    json.end();
}

// {"arcs": [...]} with what writeArcs puts in the array.
template <typename WriteArcs>
void arcsDocument(JsonText& json, WriteArcs&& writeArcs)
{
    json.beginObject();
    json.key("arcs");
    json.beginArray();
    writeArcs();
    json.end();
    json.end();
}

// Every arc of files in order, or the one of them only, each measured only when its turn comes.
template <typename EachArc>
void writeEachFileArc(JsonText& json, const std::vector<ArcFile>& files, EachArc&& afterEach,
                      std::optional<std::size_t> only = std::nullopt)
{
    std::size_t index = 0;
    for (const ArcFile& file : files) {
        std::set<std::int64_t> labelled;
        for (std::size_t i = 0; i < file.arcs.size(); ++i) {
            const FileArc& arc = file.arcs[i];
            if (only && index++ != *only)
                continue;
            std::optional<StepMember> step;
            if (!file.steps.empty()) {
                const auto known = file.steps.find(arc.step);
                const bool first = known != file.steps.end() && !known->second.empty() &&
                                   labelled.insert(arc.step).second;
                step = StepMember{arc.step, first ? &known->second : nullptr};
            }
            sourcedReport(json, measureArc(arc.arc, arc.rise), Findings{arc.problems, givenNormalOf(file, i)},
                          nameOf(file, arc), arc.color, step, file, arc);
            afterEach();
        }
    }
}

void flushAtLeast(std::ostream& out, std::string& text, std::size_t bytes)
{
    if (text.size() < bytes)
        return;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    text.clear();
}
} // namespace

std::string arcReportJson(const ArcReport& report, ReportLayout layout)
{
    std::string text;
    JsonText json(text, layout == ReportLayout::Document ? Layout::Pretty : Layout::Compact);
    json.beginObject();
    reportMembers(json, report);
    json.end();
    return text + "\n";
}

std::string arcReportsJson(const std::vector<SourcedReport>& reports)
{
    std::string text;
    JsonText json(text, Layout::Pretty);
    arcsDocument(json, [&] {
        for (const SourcedReport& sourced : reports)
            sourcedReport(json, sourced.report, Findings{}, sourced.name, sourced.color, std::nullopt, sourced.source);
    });
    return text + "\n";
}

std::string fileArcReportJson(const ArcFile& file, std::size_t i)
{
    const FileArc& arc = file.arcs[i];
    std::string text;
    JsonText json(text, Layout::Pretty);
    arcsDocument(json, [&] {
        sourcedReport(json, measureArc(arc.arc, arc.rise), Findings{arc.problems, givenNormalOf(file, i)},
                      nameOf(file, arc), arc.color, std::nullopt, file, arc);
    });
    return text + "\n";
}

std::string fileReportsJson(const std::vector<ArcFile>& files)
{
    std::string text;
    JsonText json(text, Layout::Pretty);
    arcsDocument(json, [&] { writeEachFileArc(json, files, [] {}); });
    return text + "\n";
}

void writeFileArcReport(JsonText& json, const ArcFile& file, const FileArc& arc)
{
    const auto i = static_cast<std::size_t>(&arc - file.arcs.data());
    sourcedReport(json, measureArc(arc.arc, arc.rise), Findings{arc.problems, givenNormalOf(file, i)},
                  nameOf(file, arc), arc.color, std::nullopt, file, arc);
}

void writeFileReports(std::ostream& out, const std::vector<ArcFile>& files, ReportLayout layout,
                      std::optional<std::size_t> only)
{
    std::string text;
    text.reserve(2 * kFlushBytes);
    const auto flushFull = [&] { flushAtLeast(out, text, kFlushBytes); };
    if (only) {
        // one arc's report alone, as the settings' arc is printed
        JsonText json(text, layout == ReportLayout::Document ? Layout::Pretty : Layout::Compact);
        writeEachFileArc(json, files, [] {}, only);
        text += '\n';
    } else if (layout == ReportLayout::Document) {
        JsonText json(text, Layout::Pretty);
        arcsDocument(json, [&] { writeEachFileArc(json, files, flushFull); });
        text += '\n';
    } else {
        // each line a value of its own, so no container is left open between them
        JsonText json(text, Layout::Compact);
        writeEachFileArc(json, files, [&] {
            text += '\n';
            flushFull();
        });
    }
    flushAtLeast(out, text, 0);
}
