#include "render/ArcRecords.h"

#include <algorithm>
#include <cmath>

#include "geometry/Helix.h"

namespace {
void put(float* out, const glm::dvec3& v)
{
    out[0] = static_cast<float>(v.x);
    out[1] = static_cast<float>(v.y);
    out[2] = static_cast<float>(v.z);
}

std::uint8_t colourByte(float channel)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The rectangle's corners in units of the two axes: the offsets' components along them.
void putBox(ArcRecord& record, const CircleArc& arc, const glm::dvec3& xAxis, const glm::dvec3& yAxis)
{
    const double xx = glm::dot(xAxis, xAxis), yy = glm::dot(yAxis, yAxis);
    // a zero radius leaves every corner at the centre
    if (!(xx > 0.0 && yy > 0.0))
        return;
    const auto plane = [&](const glm::dvec3& offset) { return glm::dvec2(glm::dot(offset, xAxis) / xx, glm::dot(offset, yAxis) / yy); };
    const std::array<glm::dvec3, 4> corners = arc.getBoundingBoxOffsets();
    const glm::dvec2 corner = plane(corners[0]);
    const glm::dvec2 edge1 = plane(corners[1]) - corner;
    const glm::dvec2 edge3 = plane(corners[3]) - corner;
    for (int i = 0; i < 2; ++i) {
        record.boxCorner[i] = static_cast<float>(corner[i]);
        record.boxEdge1[i] = static_cast<float>(edge1[i]);
    }
    // which way edge 3 turns from edge 1 is the height's sign
    const double turn = edge1.x * edge3.y - edge1.y * edge3.x;
    record.boxHeight = static_cast<float>(std::copysign(glm::length(edge3), turn));
}
} // namespace

ArcRecord arcRecord(const CircleArc& arc, const glm::dvec3& origin, const std::optional<glm::vec3>& colour,
                    double rise)
{
    ArcRecord record{};
    put(record.center, arc.center - origin);
    if (colour) {
        record.color[0] = colourByte(colour->r);
        record.color[1] = colourByte(colour->g);
        record.color[2] = colourByte(colour->b);
        record.flags |= kOwnColour;
    }
    if (!arc.isFinite())
        return record;
    const glm::dvec3 xAxis = arc.startDir * arc.radius;
    const glm::dvec3 yAxis = glm::cross(arc.normal, arc.startDir) * arc.radius;
    put(record.xAxis, xAxis);
    put(record.yAxis, yAxis);
    record.sweep = static_cast<float>(drawnSweepOf(arc, rise));
    putBox(record, arc, xAxis, yAxis);
    return record;
}

DrawCommand arcCommand(const CircleArc& arc, std::uint32_t arcIndex, double rise)
{
    const int segments = helixSegmentCount(arc, rise);
    return {segments > 0 ? static_cast<std::uint32_t>(segments) + 1 : 0u, 1u, 0u, arcIndex};
}
