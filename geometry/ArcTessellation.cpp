#include "geometry/ArcTessellation.h"

#include <algorithm>
#include <cmath>

#include "geometry/Degrees.h"

namespace {
constexpr float kTwoPi = 6.2831855f;

// The sweep that is drawn, in degrees: past a full turn the arc would only lap its circle.
double drawnSweep(const CircleArc& arc) { return std::clamp(arc.sweepAngle, -360.0, 360.0); }
} // namespace

int arcSegmentCount(float sweepRadians)
{
    if (!std::isfinite(sweepRadians))
        return 0;
    const float count = sweepRadians / kTwoPi * 360.0f;
    // compare before converting: a float-to-int conversion out of range is undefined
    if (!(count >= 1.0f))
        return 0;
    return static_cast<int>(count);
}

int arcSegmentCount(const CircleArc& arc)
{
    if (!arc.isFinite() || arc.sweepAngle == 0.0)
        return 0;
    // the count keeps its single-precision rule; the clamp comes first, so the float holds it
    const float sweepRadians = glm::radians(static_cast<float>(std::abs(drawnSweep(arc))));
    // a sweep of a degree or less still has an arc to show: one segment from start to end
    return std::max(1, arcSegmentCount(sweepRadians));
}

std::vector<Line> tessellateArc(const CircleArc& arc)
{
    std::vector<Line> lines;
    const int count = arcSegmentCount(arc);
    if (count == 0)
        return lines;

    // negative for a clockwise arc: the angles run down from the start direction
    const double sweep = drawnSweep(arc);
    const double step = sweep / count;
    const glm::dvec3 baseX = arc.startDir;
    const glm::dvec3 baseY = glm::cross(arc.normal, baseX);
    const auto pointAt = [&](double angle) {
        const SinCos a = sinCosDegrees(angle);
        return arc.center + (a.cos * baseX + a.sin * baseY) * arc.radius;
    };

    lines.reserve(static_cast<std::size_t>(count));
    glm::dvec3 previous = pointAt(0.0);
    for (int i = 1; i <= count; ++i) {
        const glm::dvec3 next = pointAt(i == count ? sweep : i * step);
        lines.emplace_back(previous, next);
        previous = next;
    }
    return lines;
}
