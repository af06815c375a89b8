#include "scene/ArcPicking.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "camera/SphereOnScreen.h"
#include "geometry/Helix.h"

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

struct SegmentDistance {
    double pixels;
    double t; // from a (0) to b (1)
};

SegmentDistance distanceToSegment(const glm::dvec2& p, const glm::dvec2& a, const glm::dvec2& b)
{
    const glm::dvec2 ab = b - a;
    const double lengthSquared = glm::dot(ab, ab);
    const double t = lengthSquared > 0.0 ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0, 1.0) : 0.0;
    return {glm::length(p - (a + t * ab)), t};
}
// False only when no point of the sphere's arc can come within maxPixels of cursor on screen.
bool mayPassNear(const ArcSphere& sphere, const SphereOnScreen& screen, const glm::vec2& cursor, float maxPixels)
{
    if (!(sphere.turns > 0.0f))
        return false;
    const float nearest = screen.nearestDepth(sphere.centre, sphere.radius);
    // a sphere reaching the eye's plane may cover any part of the screen; any other is first
    // measured against the cursor, which rules out nearly all, before the view's six planes
    if (nearest > 0.0f) {
        const float reach = sphere.radius * screen.pixelsPerUnit() / nearest + maxPixels;
        const glm::vec2 offset = screen.pixelOf(sphere.centre) - cursor;
        if (!(glm::dot(offset, offset) <= reach * reach))
            return false;
    }
    return !screen.outside(sphere.centre, sphere.radius);
}
// Segments enough to measure the arc to a quarter of a pixel (see screenSegments), never more
// than it is drawn with at most; all of those for an arc reaching the eye's plane.
int segmentsToMeasure(const CircleArc& arc, double rise, const ArcSphere& sphere, const SphereOnScreen& screen)
{
    constexpr float kQuarterPixelSegments = 6.2831853f / 1.4142136f; // 2 pi / sqrt(8 * 0.25)
    const int most = helixSegmentCount(arc, rise);
    const float nearest = screen.nearestDepth(sphere.centre, sphere.radius);
    if (!(nearest > 0.0f))
        return most;
    const float pixels = sphere.radius * screen.pixelsPerUnit() / nearest;
    const float needed = std::ceil(sphere.turns * kQuarterPixelSegments * std::sqrt(pixels));
    return std::clamp(static_cast<int>(std::min(needed, 1e6f)), 1, std::max(most, 1));
}

// How near the arc's polyline of segments segments passes cursor, in pixels, and the angle of
// its nearest point; infinity when no segment is wholly before the eye.
CurveNearCursor screenDistance(const CircleArc& arc, double rise, int segments, const glm::dvec2& cursor,
                               const glm::dmat4& viewProjection, int width, int height)
{
    const double sweep = drawnSweepOf(arc, rise);
    const auto angleAt = [&](double i) { return i >= segments ? sweep : sweep * i / segments; };
    CurveNearCursor nearest{std::numeric_limits<double>::infinity(), 0.0, sweep / segments};
    ScreenPoint previous = project(helixPoint(arc, rise, 0.0), viewProjection, width, height);
    for (int i = 1; i <= segments; ++i) {
        const ScreenPoint next = project(helixPoint(arc, rise, angleAt(i)), viewProjection, width, height);
        if (previous.seen && next.seen) {
            const SegmentDistance d = distanceToSegment(cursor, previous.pixel, next.pixel);
            if (d.pixels < nearest.pixels) {
                nearest.pixels = d.pixels;
                nearest.angle = angleAt(i - 1) + d.t * (angleAt(i) - angleAt(i - 1));
            }
        }
        previous = next;
    }
    return nearest;
}
} // namespace

int pickArc(const std::vector<CircleArc>& arcs, const glm::dmat4& viewProjection, int width, int height,
            double x, double y, double maxPixels, const std::vector<double>& rises)
{
    std::vector<ArcSphere> spheres;
    spheres.reserve(arcs.size());
    for (std::size_t i = 0; i < arcs.size(); ++i)
        spheres.push_back(sphereOf(arcs[i], glm::dvec3(0.0), riseOf(rises, i)));
    return pickArc(arcs, spheres, glm::dvec3(0.0), viewProjection, width, height, x, y, maxPixels, rises);
}

std::optional<CurveNearCursor> curveNearCursor(const CircleArc& arc, const ArcSphere& sphere,
                                               const SphereOnScreen& screen, const glm::dmat4& viewProjection,
                                               int width, int height, const glm::dvec2& cursor, double maxPixels,
                                               double rise)
{
    // most arcs are ruled out by their bounding sphere alone, without a segment
    if (!mayPassNear(sphere, screen, glm::vec2(cursor), static_cast<float>(maxPixels)))
        return std::nullopt;
    return screenDistance(arc, rise, segmentsToMeasure(arc, rise, sphere, screen), cursor, viewProjection, width,
                          height);
}

int pickArc(const std::vector<CircleArc>& arcs, const std::vector<ArcSphere>& spheres, const glm::dvec3& origin,
            const glm::dmat4& viewProjection, int width, int height, double x, double y, double maxPixels,
            const std::vector<double>& rises)
{
    const glm::dvec2 cursor(x, y);
    const SphereOnScreen screen(viewProjection * glm::translate(glm::dmat4(1.0), origin), width, height);
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        const std::optional<CurveNearCursor> near =
            curveNearCursor(arcs[i], spheres[i], screen, viewProjection, width, height, cursor, maxPixels,
                            riseOf(rises, i));
        if (near && near->pixels <= maxPixels && near->pixels < bestDistance) {
            bestDistance = near->pixels;
            best = static_cast<int>(i);
        }
    }
    return best;
}
