#include "scene/ArcSnapping.h"

#include <algorithm>
#include <array>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "camera/SphereOnScreen.h"
#include "geometry/Helix.h"
#include "scene/ArcPicking.h"

namespace {
struct Candidate {
    ArcSnap snap;
    double pixels = std::numeric_limits<double>::infinity();
};

// How far p lies from cursor on screen; infinity at or behind the eye.
double pixelsFrom(const glm::dvec3& p, const glm::dvec2& cursor, const glm::dmat4& viewProjection, int width,
                  int height)
{
    const glm::dvec4 clip = viewProjection * glm::dvec4(p, 1.0);
    if (!(clip.w > 0.0))
        return std::numeric_limits<double>::infinity();
    const glm::dvec2 ndc = glm::dvec2(clip) / clip.w;
    return glm::length(glm::dvec2((ndc.x + 1.0) * 0.5 * width, (1.0 - ndc.y) * 0.5 * height) - cursor);
}

// Nearer wins; at the same distance the kind listed first, then the arc met first (the arcs
// are met in order, so a later one only wins by being nearer or of an earlier kind).
bool better(const Candidate& a, const Candidate& b)
{
    if (a.pixels != b.pixels)
        return a.pixels < b.pixels;
    return a.snap.kind < b.snap.kind;
}

void offer(Candidate& best, const Candidate& candidate, double maxPixels)
{
    if (candidate.pixels <= maxPixels && better(candidate, best))
        best = candidate;
}

void offerKeyPoints(Candidate& best, const CircleArc& arc, double rise, int index, const glm::dvec2& cursor,
                    const glm::dmat4& viewProjection, int width, int height, double maxPixels)
{
    const std::array<std::pair<SnapKind, glm::dvec3>, 4> points = {{
        {SnapKind::Start, arc.getStartPoint()},
        {SnapKind::End, helixPoint(arc, rise, arc.sweepAngle)},
        {SnapKind::Middle, helixPoint(arc, rise, arc.sweepAngle * 0.5)},
        {SnapKind::Centre, arc.center},
    }};
    for (const auto& [kind, point] : points)
        offer(best, {{kind, point, index}, pixelsFrom(point, cursor, viewProjection, width, height)}, maxPixels);
}

// The polyline's nearest point, refined on the circle itself: the screen distance is searched
// by golden sections over the polyline's segments on either side of it, within the sweep.
Candidate nearestOnCurve(const CircleArc& arc, double rise, int index, const CurveNearCursor& near,
                         const glm::dvec2& cursor, const glm::dmat4& viewProjection, int width, int height)
{
    const double sweep = drawnSweepOf(arc, rise);
    const double low = std::min(0.0, sweep), high = std::max(0.0, sweep);
    const double reach = std::abs(near.step);
    double a = std::max(low, near.angle - reach), b = std::min(high, near.angle + reach);
    const auto pixelsAt = [&](double angle) {
        return pixelsFrom(helixPoint(arc, rise, angle), cursor, viewProjection, width, height);
    };
    constexpr double kGolden = 0.6180339887498949;
    double c = b - kGolden * (b - a), d = a + kGolden * (b - a);
    double fc = pixelsAt(c), fd = pixelsAt(d);
    // far past the last bit of any angle: each step keeps 0.618 of the interval
    for (int i = 0; i < 80 && b - a > 0.0; ++i) {
        if (fc <= fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - kGolden * (b - a);
            fc = pixelsAt(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + kGolden * (b - a);
            fd = pixelsAt(d);
        }
    }
    Candidate found{{SnapKind::Curve, helixPoint(arc, rise, near.angle), index}, near.pixels};
    const double angle = fc <= fd ? c : d;
    const double pixels = std::min(fc, fd);
    if (pixels <= found.pixels)
        found = {{SnapKind::Curve, helixPoint(arc, rise, angle), index}, pixels};
    return found;
}
} // namespace

std::optional<ArcSnap> snapToArcs(const std::vector<CircleArc>& arcs, const std::vector<ArcSphere>& spheres,
                                  const glm::dvec3& origin, const glm::dmat4& viewProjection, int width,
                                  int height, double x, double y, double maxPixels, const std::vector<double>& rises)
{
    const glm::dvec2 cursor(x, y);
    const SphereOnScreen screen(viewProjection * glm::translate(glm::dmat4(1.0), origin), width, height);
    Candidate keyPoint;
    // the curve nearest by its polyline, which stands within a quarter of a pixel of it; only
    // it is refined, once no key point is found within reach
    int curveArc = -1;
    CurveNearCursor curveNear{std::numeric_limits<double>::infinity(), 0.0, 0.0};
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        const CircleArc& arc = arcs[i];
        if (!arc.isFinite())
            continue;
        const int index = static_cast<int>(i);
        const double rise = riseOf(rises, i);
        // an arc of no sweep draws no curve and its sphere holds nothing: its few points are
        // looked at directly
        if (!(spheres[i].turns > 0.0f)) {
            offerKeyPoints(keyPoint, arc, rise, index, cursor, viewProjection, width, height, maxPixels);
            continue;
        }
        // its sphere holds its key points too: an arc it rules out has none near the cursor
        const std::optional<CurveNearCursor> near =
            curveNearCursor(arc, spheres[i], screen, viewProjection, width, height, cursor, maxPixels, rise);
        if (!near)
            continue;
        offerKeyPoints(keyPoint, arc, rise, index, cursor, viewProjection, width, height, maxPixels);
        if (near->pixels < curveNear.pixels) {
            curveNear = *near;
            curveArc = index;
        }
    }
    if (keyPoint.snap.arc >= 0)
        return keyPoint.snap;
    if (curveArc < 0 || !(curveNear.pixels <= maxPixels + 0.25))
        return std::nullopt;
    const auto arc = static_cast<std::size_t>(curveArc);
    const Candidate onCurve =
        nearestOnCurve(arcs[arc], riseOf(rises, arc), curveArc, curveNear, cursor, viewProjection, width, height);
    if (!(onCurve.pixels <= maxPixels))
        return std::nullopt;
    return onCurve.snap;
}
