#include "io/ArcReportJson.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>

namespace {
// Keys in the order written; every double prints as the shortest text that reads back as it.
using Json = nlohmann::ordered_json;

Json vector3(const glm::dvec3& v) { return Json::array({v.x, v.y, v.z}); }

const char* directionName(ArcDirection direction)
{
    switch (direction) {
    case ArcDirection::CounterClockwise: return "counterclockwise";
    case ArcDirection::Clockwise: return "clockwise";
    case ArcDirection::None: break;
    }
    return "none";
}

// Objects one member a line, arrays of numbers on one line: a vector reads as one.
void write(const Json& value, const std::string& indent, std::string& out)
{
    const bool nested =
        value.is_object() || (value.is_array() && !value.empty() && (value[0].is_array() || value[0].is_object()));
    if (value.is_array() && !nested) {
        out += "[";
        for (std::size_t i = 0; i < value.size(); ++i)
            out += (i > 0 ? ", " : "") + value[i].dump();
        out += "]";
        return;
    }
    if (!nested) {
        out += value.dump();
        return;
    }
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    std::size_t left = value.size();
    for (auto member = value.begin(); member != value.end(); ++member) {
        out += indent + "  ";
        if (object)
            out += Json(member.key()).dump() + ": ";
        write(member.value(), indent + "  ", out);
        out += --left > 0 ? ",\n" : "\n";
    }
    out += indent + (object ? "}" : "]");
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

Json reportDocument(const ArcReport& report)
{
    const CircleArc& arc = report.arc;
    Json corners = Json::array();
    for (const glm::dvec3& corner : report.corners)
        corners.push_back(vector3(corner));
    const Json document = {
        {"arc",
         {{"center", vector3(arc.center)},
          {"startDirection", vector3(arc.startDir)},
          {"normal", vector3(arc.normal)},
          {"radius", arc.radius},
          {"sweepDegrees", arc.sweepAngle},
          {"direction", directionName(report.direction)}}},
        {"rectangle",
         {{"corners", corners},
          {"width", report.width},
          {"height", report.height},
          {"area", report.area}}},
        {"startPoint", vector3(report.startPoint)},
        {"endPoint", vector3(report.endPoint)},
        {"chordLength", report.chordLength},
        {"arcLength", report.arcLength},
        {"segments", report.segments},
    };
    return document;
}

Json sourceDocument(const ArcSource& source)
{
    return {{"file", source.file.str()},   {"line", source.line},   {"entity", source.entity}, {"index", source.index},
            {"handle", source.handle}, {"layer", source.layer}, {"blockPath", source.blockPath}};
}

std::string written(const Json& document)
{
    std::string out;
    write(document, "", out);
    return out + "\n";
}
} // namespace

std::string arcReportJson(const ArcReport& report) { return written(reportDocument(report)); }

std::string arcReportsJson(const std::vector<SourcedReport>& reports)
{
    Json arcs = Json::array();
    for (const SourcedReport& sourced : reports) {
        Json document = reportDocument(sourced.report);
        if (!sourced.name.empty())
            document["name"] = sourced.name;
        if (sourced.color)
            document["color"] = Json::array({asWritten(sourced.color->r), asWritten(sourced.color->g),
                                             asWritten(sourced.color->b)});
        document["source"] = sourceDocument(sourced.source);
        arcs.push_back(std::move(document));
    }
    return written(Json{{"arcs", arcs}});
}

std::string fileReportsJson(const std::vector<ArcFile>& files)
{
    std::vector<SourcedReport> reports;
    for (const ArcFile& file : files) {
        for (const FileArc& arc : file.arcs)
            reports.push_back({measureArc(arc.arc), arc.name, arc.color, arc.source});
    }
    return arcReportsJson(reports);
}
