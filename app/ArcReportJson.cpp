#include "app/ArcReportJson.h"

#include <nlohmann/json.hpp>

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
    const bool nested = value.is_object() || (value.is_array() && !value.empty() && value[0].is_array());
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
} // namespace

std::string arcReportJson(const ArcReport& report)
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
    std::string out;
    write(document, "", out);
    return out + "\n";
}
