#include "camera/Framing.h"

#include <algorithm>
#include <cmath>

double framingDistance(double radius, double fovDegrees, double aspect)
{
    const double halfHeight = fovDegrees * (3.14159265358979323846 / 360.0);
    const double halfWidth = std::atan(aspect * std::tan(halfHeight));
    return radius / std::sin(std::min(halfHeight, halfWidth));
}
