#include "scene/ArcPicking.h"

#include <algorithm>
#include <limits>

#include "camera/SphereOnScreen.h"
#include "geometry/ArcTessellation.h"

namespace {
struct ScreenPoint {
    glm::dvec2 pixel;
    bool seen;
};

// Pixels from the top-left corner; a point at or behind the eye is not seen.
ScreenPoint project(const glm::dvec3& p, const glm::dmat4& viewProjection, int width, int height)
{
    const glm::dvec4 clip = viewProjection * glm::dvec4(p, 1.0);
    if (!(clip.w > 0.0))
        return {{}, false};
    const glm::dvec2 ndc = glm::dvec2(clip) / clip.w;
    return {{(ndc.x + 1.0) * 0.5 * width, (1.0 - ndc.y) * 0.5 * height}, true};
}

double distanceToSegment(const glm::dvec2& p, const glm::dvec2& a, const glm::dvec2& b)
{
    const glm::dvec2 ab = b - a;
    const double lengthSquared = glm::dot(ab, ab);
    const double t = lengthSquared > 0.0 ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0, 1.0) : 0.0;
    return glm::length(p - (a + t * ab));
}
// False only when no point of arc can come within maxPixels of cursor on screen.
bool mayPassNear(const CircleArc& arc, const SphereOnScreen& screen, const glm::dvec2& cursor, double maxPixels)
{
    const double radius = std::abs(arc.radius);
    if (!arc.isFinite() || screen.outside(arc.center, radius))
        return false;
    const double nearest = screen.nearestDepth(arc.center, radius);
    // a sphere reaching the eye's plane may cover any part of the screen
    if (!(nearest > 0.0))
        return true;
    const double reach = radius * screen.pixelsPerUnit() / nearest;
    return glm::length(screen.pixelOf(arc.center) - cursor) <= reach + maxPixels;
}
} // namespace

int pickArc(const std::vector<CircleArc>& arcs, const glm::dmat4& viewProjection, int width, int height,
            double x, double y, double maxPixels)
{
    const glm::dvec2 cursor(x, y);
    const SphereOnScreen screen(viewProjection, width, height);
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        // most arcs are ruled out by their bounding sphere alone, without a segment
        if (!mayPassNear(arcs[i], screen, cursor, maxPixels))
            continue;
        for (const Line& segment : tessellateArc(arcs[i])) {
            const ScreenPoint a = project(segment.start, viewProjection, width, height);
            const ScreenPoint b = project(segment.end, viewProjection, width, height);
            if (!a.seen || !b.seen)
                continue;
            const double distance = distanceToSegment(cursor, a.pixel, b.pixel);
            if (distance <= maxPixels && distance < bestDistance) {
                bestDistance = distance;
                best = static_cast<int>(i);
            }
        }
    }
    return best;
}
