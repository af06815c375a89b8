#include "geometry/ArcReport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/ArcTessellation.h"
#include "geometry/Degrees.h"
#include "geometry/Helix.h"

namespace {
struct Sides {
    double width;
    double height;
};

// The rectangle's sides, from the same construction as CircleArc::getBoundingBox.
Sides rectangleSides(double radius, double sweepAngle)
{
    const double r = std::abs(radius);
    const double sweep = std::clamp(sweepAngle, -360.0, 360.0);
    const double height = r * versineDegrees(sweep / 2.0);
    // r times the rest, not 2 r first: twice the largest radius would overflow even where the
    // rest is 0
    const double width = std::abs(sweep) <= 180.0 ? r * (2.0 * std::abs(sinCosDegrees(sweep / 2.0).sin))
                                                  : 2.0 * r;
    return {width, height};
}

ArcDirection directionOf(double sweepAngle)
{
    if (sweepAngle > 0.0)
        return ArcDirection::CounterClockwise;
    if (sweepAngle < 0.0)
        return ArcDirection::Clockwise;
    return ArcDirection::None;
}
} // namespace

ArcReport measureArc(const CircleArc& arc, double rise)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const bool finite = arc.isFinite();
    const Sides sides = finite ? rectangleSides(arc.radius, arc.sweepAngle) : Sides{nan, nan};
    const double r = std::abs(arc.radius);
    const double chord = r * (2.0 * std::abs(sinCosDegrees(arc.sweepAngle / 2.0).sin));
    return {arc,
            arc.getBoundingBox(),
            sides.width,
            sides.height,
            sides.width * sides.height,
            finite ? arc.getStartPoint() : glm::dvec3(nan),
            finite ? helixPoint(arc, rise, arc.sweepAngle) : glm::dvec3(nan),
            // the rise runs square to the plane's chord
            finite ? (rise == 0.0 ? chord : std::hypot(chord, rise)) : nan,
            finite ? helixLength(arc, rise) : nan,
            directionOf(arc.sweepAngle),
            helixSegmentCount(arc, rise),
            rise};
}
