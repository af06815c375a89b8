#include "geometry/ArcTessellation.h"

#include <cmath>

namespace {
constexpr float kTwoPi = 6.2831855f;
}

int arcSegmentCount(float sweepRadians)
{
    if (!std::isfinite(sweepRadians))
        return 0;
    const float count = sweepRadians / kTwoPi * 360.0f;
    // compare before converting: a float-to-int conversion out of range is undefined
    if (!(count >= 1.0f))
        return 0;
    if (count >= static_cast<float>(kMaxArcSegments))
        return kMaxArcSegments;
    return static_cast<int>(count);
}

std::vector<Line> tessellateArc(const CircleArc& arc)
{
    std::vector<Line> lines;
    const int count = arcSegmentCount(arc.getSweepRadians());
    if (count == 0 || !std::isfinite(arc.radius))
        return lines;

    const float step = arc.getSweepRadians() / static_cast<float>(count);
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
