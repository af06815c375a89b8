#include "geometry/Helix.h"

#include <algorithm>
#include <cmath>

#include "geometry/ArcTessellation.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// the share of the rise reached at angle; none where the sweep gives no share
double climbAt(const CircleArc& arc, double rise, double angle)
{
    if (rise == 0.0 || arc.sweepAngle == 0.0 || !std::isfinite(arc.sweepAngle))
        return 0.0;
    return rise * (angle / arc.sweepAngle);
}
} // namespace

glm::dvec3 helixOffset(const CircleArc& arc, double rise, double angle)
{
    // a flat arc's offset as it is: adding a zero would turn its negative zeros positive
    const double climb = climbAt(arc, rise, angle);
    return climb == 0.0 ? arc.getOffset(angle) : arc.getOffset(angle) + arc.normal * climb;
}

glm::dvec3 helixPoint(const CircleArc& arc, double rise, double angle)
{
    return arc.center + helixOffset(arc, rise, angle);
}

double drawnSweepOf(const CircleArc& arc, double rise)
{
    return rise == 0.0 ? std::clamp(arc.sweepAngle, -360.0, 360.0) : arc.sweepAngle;
}

int helixSegmentCount(const CircleArc& arc, double rise)
{
    const int flat = arcSegmentCount(arc);
    if (rise == 0.0 || flat == 0)
        return flat;
    const float sweepRadians = static_cast<float>(std::abs(arc.sweepAngle) * (kPi / 180.0));
    return std::max(1, arcSegmentCount(sweepRadians));
}

std::array<glm::dvec3, 8> helixBoxCorners(const CircleArc& arc, double rise)
{
    const std::array<glm::dvec3, 4> rectangle = arc.getBoundingBox();
    std::array<glm::dvec3, 8> corners;
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i] = rectangle[i];
        corners[i + 4] = rectangle[i] + arc.normal * rise;
    }
    return corners;
}

double helixLength(const CircleArc& arc, double rise)
{
    const double around = std::abs(arc.radius) * (std::abs(arc.sweepAngle) * (kPi / 180.0));
    return rise == 0.0 ? around : std::hypot(around, rise);
}
