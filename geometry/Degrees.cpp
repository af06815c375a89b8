#include "geometry/Degrees.h"

#include <cmath>
#include <limits>

SinCos sinCosDegrees(double degrees)
{
    if (!std::isfinite(degrees)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    // fmod and the subtraction below are exact: no rounding before the conversion to radians
    const double turn = std::fmod(degrees, 360.0);
    const double quadrant = std::nearbyint(turn / 90.0);
    const double restDegrees = turn - quadrant * 90.0;
    const double rest = restDegrees * (3.14159265358979323846 / 180.0);
    // a sixth of a half turn is as common as a quarter: its sine is exactly one half
    const bool sixth = std::abs(restDegrees) == 30.0;
    const double s = sixth ? std::copysign(0.5, restDegrees) : std::sin(rest);
    const double c = sixth ? 0.8660254037844386 : std::cos(rest);
    switch ((static_cast<int>(quadrant) % 4 + 4) % 4) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
    }
}

double versineDegrees(double degrees)
{
    // past 45 degrees either way 1 - cos loses at most a bit or two, and keeps the exact cosines
    if (std::abs(std::remainder(degrees, 360.0)) > 45.0)
        return 1.0 - sinCosDegrees(degrees).cos;
    const double halfSin = sinCosDegrees(degrees / 2.0).sin;
    return 2.0 * halfSin * halfSin;
}
