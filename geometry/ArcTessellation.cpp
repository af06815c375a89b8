#include "geometry/ArcTessellation.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kTwoPi = 6.2831855f;

// The sweep that is drawn, in radians: past a full turn the arc would only lap its circle.
float drawnSweepRadians(const CircleArc& arc)
{
    return glm::radians(std::clamp(arc.sweepAngle, -360.0f, 360.0f));
}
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
    if (!arc.isFinite() || arc.sweepAngle == 0.0f)
        return 0;
    // a sweep of a degree or less still has an arc to show: one segment from start to end
    return std::max(1, arcSegmentCount(std::abs(drawnSweepRadians(arc))));
}

std::vector<Line> tessellateArc(const CircleArc& arc)
{
    std::vector<Line> lines;
    const int count = arcSegmentCount(arc);
    if (count == 0)
        return lines;

    // negative for a clockwise arc: the angles run down from the start direction
    const float step = drawnSweepRadians(arc) / static_cast<float>(count);
    const glm::vec3 baseX = arc.startDir;
    const glm::vec3 baseY = glm::cross(arc.normal, baseX);
    const auto getOffset = [&](float angle) {
        const glm::vec3 offset = std::cos(angle) * baseX + std::sin(angle) * baseY;
        return offset * arc.radius;
    };

    lines.reserve(static_cast<std::size_t>(count));
    // i * step and the previous segment's a0 + step are mostly the same float: the offset
    // computed for one serves the other exactly, and only differing angles cost new trig
    float previousA1 = 0.0f;
    glm::vec3 previousEnd = getOffset(previousA1);
    for (int i = 0; i < count; ++i) {
        const float a0 = static_cast<float>(i) * step;
        const float a1 = a0 + step;
        const glm::vec3 startOffset = a0 == previousA1 ? previousEnd : getOffset(a0);
        const glm::vec3 endOffset = getOffset(a1);
        lines.emplace_back(arc.center + startOffset, arc.center + endOffset);
        previousA1 = a1;
        previousEnd = endOffset;
    }
    return lines;
}
