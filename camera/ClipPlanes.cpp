#include "camera/ClipPlanes.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kNearPlane = 0.1;
constexpr double kFarPlane = 100.0;
// far enough for any scene placed in range, near enough that the projection stays finite
// once it goes to the GPU as floats
constexpr double kFarthestFarPlane = 1e30;
constexpr double kFarMargin = 1.05;
} // namespace

ClipPlanes clipPlanesFor(double pivotDistance, double reach)
{
    const double nearPlane = std::min(kNearPlane, 0.5 * pivotDistance);
    if (!(reach * kFarMargin > kFarPlane))
        return {nearPlane, kFarPlane};
    return {nearPlane, std::min(reach * kFarMargin, kFarthestFarPlane)};
}
