#include "render/ArcDetail.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTwoPi = 6.283185307179586;

glm::dvec4 row(const glm::dmat4& m, int r) { return {m[0][r], m[1][r], m[2][r], m[3][r]}; }

// What is worked out once for every arc of a view.
struct ViewMeasures {
    // clip-space planes, their normals of unit length: a sphere is out of view when it lies
    // wholly on the outer side of any
    glm::dvec4 planes[6];
    glm::dvec4 depthRow;
    // pixels a unit of length covers at a depth of one, at the most stretched place of the view
    double pixelsPerUnit;
    // the segments of a full turn of a circle as wide as the window's diagonal
    double fullTurnCap;
};

ViewMeasures measure(const DetailView& view, double maxErrorPixels)
{
    const glm::dmat4& m = view.viewProjection;
    const glm::dvec4 x = row(m, 0), y = row(m, 1), z = row(m, 2), w = row(m, 3);
    ViewMeasures v{};
    const glm::dvec4 planes[6] = {w + x, w - x, w + y, w - y, w + z, w - z};
    for (int i = 0; i < 6; ++i)
        v.planes[i] = planes[i] / glm::length(glm::dvec3(planes[i]));
    const double depthScale = glm::length(glm::dvec3(w));
    v.depthRow = w / depthScale;
    // the projection's focal lengths, in pixels per unit at depth one; off the axis a length
    // covers up to sqrt(1 + tan^2 x + tan^2 y) times as much
    const double fx = glm::length(glm::dvec3(x)) / depthScale, fy = glm::length(glm::dvec3(y)) / depthScale;
    const double stretch = std::sqrt(1.0 + 1.0 / (fx * fx) + 1.0 / (fy * fy));
    v.pixelsPerUnit = std::max(fx * view.width, fy * view.height) / 2.0 * stretch;
    const double diagonal = std::hypot(view.width, view.height);
    v.fullTurnCap = std::ceil(kTwoPi * std::sqrt(diagonal / (8.0 * maxErrorPixels)));
    return v;
}

std::uint32_t segmentsIn(const CircleArc& arc, const ViewMeasures& v, double maxErrorPixels)
{
    if (!arc.isFinite() || arc.sweepAngle == 0.0)
        return 0;
    const glm::dvec4 centre(arc.center, 1.0);
    const double radius = std::abs(arc.radius);
    for (const glm::dvec4& plane : v.planes) {
        if (glm::dot(plane, centre) < -radius)
            return 0;
    }
    const double turns = std::min(std::abs(arc.sweepAngle), 360.0) / 360.0;
    const double cap = std::max(1.0, std::ceil(v.fullTurnCap * turns));
    const double nearest = glm::dot(v.depthRow, centre) - radius;
    if (!(nearest > 0.0))
        return static_cast<std::uint32_t>(cap);
    const double pixels = radius * v.pixelsPerUnit / nearest;
    // a segment may turn by t = sqrt(8 e / R): n = ceil(sweep / t)
    const double needed = std::ceil(turns * kTwoPi * std::sqrt(pixels / (8.0 * maxErrorPixels)));
    return static_cast<std::uint32_t>(std::clamp(needed, 1.0, cap));
}
} // namespace

std::uint32_t screenSegments(const CircleArc& arc, const DetailView& view, double maxErrorPixels)
{
    return segmentsIn(arc, measure(view, maxErrorPixels), maxErrorPixels);
}

void chooseScreenSegments(const std::vector<CircleArc>& arcs, const DetailView& view, double maxErrorPixels,
                          std::vector<DrawCommand>& commands)
{
    const ViewMeasures v = measure(view, maxErrorPixels);
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        const std::uint32_t segments = segmentsIn(arcs[i], v, maxErrorPixels);
        commands[i].count = segments > 0 ? segments + 1 : 0;
    }
}
