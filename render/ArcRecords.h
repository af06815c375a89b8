// Arcs as the GPU draws them: one fixed-size record per arc, from which the shaders make the
// points of its curve and the corners of its rectangle, and one indirect draw command per arc
// saying how many points its curve takes. Pure CPU work, no GL.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "geometry/CircleArc.h"

// Single precision, relative to the scene's origin: the differences are taken in double and
// only then rounded, as for every vertex (see VertexPacking). The point at angle a degrees is
// center + cos(a) xAxis + sin(a) yAxis; the rectangle's corner k is center + u xAxis + v yAxis
// for its plane coordinates (u, v) = boxCorner, + boxEdge1, + boxEdge1 + edge3, + edge3, where
// edge3 is boxEdge1 turned a quarter turn (from +u towards +v) and scaled to a length of boxHeight (the axes
// are square to each other and of one length, so the plane keeps right angles).
struct ArcRecord {
    float center[3];
    // the start direction and the start direction turned a quarter about the normal, times the
    // radius (its sign included)
    float xAxis[3];
    float yAxis[3];
    // the sweep that is drawn, degrees: past a full turn either way a flat arc only laps its
    // circle, while a helix climbs through every turn (geometry/Helix.h)
    float sweep;
    float boxCorner[2];
    float boxEdge1[2];
    float boxHeight;
    // the file's colour for the arc, 0 to 255; used only with kOwnColour
    std::uint8_t color[3];
    std::uint8_t flags;
};
static_assert(sizeof(ArcRecord) == 64, "records are packed for the GPU");

inline constexpr std::uint8_t kOwnColour = 1;

// An arc's draw command, laid out as GL's indirect ones are: count is its curve's points.
struct DrawCommand {
    std::uint32_t count;
    std::uint32_t instanceCount;
    std::uint32_t first;
    std::uint32_t baseInstance;
};

// The record of arc, of a helix rising by rise (whose rise itself goes in a buffer of its own:
// render/ArcBuffer.h); an arc that is not finite has zero axes, sweep and rectangle, so that
// nothing but its centre is drawn.
ArcRecord arcRecord(const CircleArc& arc, const glm::dvec3& origin, const std::optional<glm::vec3>& colour,
                    double rise = 0.0);

// The line strip of helixSegmentCount(arc, rise) segments of record arcIndex: one point more
// than its segments, or none.
DrawCommand arcCommand(const CircleArc& arc, std::uint32_t arcIndex, double rise = 0.0);
