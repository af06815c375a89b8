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
constexpr double kDepthRange = 1e-6;
} // namespace

ClipPlanes clipPlanesFor(double pivotDistance, double reach)
{
    const double nearest = std::min(kNearPlane, 0.5 * pivotDistance);
    if (!(reach * kFarMargin > kFarPlane))
        return {nearest, kFarPlane};
    const double farPlane = std::min(reach * kFarMargin, kFarthestFarPlane);
    // a depth buffer spreads its steps over far / near: past a million the far scene would
    // have no depth to tell its lines apart, so the near plane moves out, though never past
    // the pivot's half way
    return {std::min(std::max(nearest, farPlane * kDepthRange), 0.5 * pivotDistance), farPlane};
}

ClipPlanes parallelClipPlanesFor(double pivotDistance, double reach, double centreDepth, double radius)
{
    const ClipPlanes planes = clipPlanesFor(pivotDistance, reach);
    // the margin the far plane keeps, and at least the near plane's own distance, so that a
    // scene of no size at the eye still lies between the planes
    const double behind = centreDepth - radius * kFarMargin - planes.nearPlane;
    return {std::min(planes.nearPlane, behind), planes.farPlane};
}
