#include "camera/ClipPlanes.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kNearPlane = 0.1f;
constexpr float kFarPlane = 100.0f;
// far enough for any scene a float can place, near enough that the projection stays finite
constexpr float kFarthestFarPlane = 1e30f;
constexpr float kFarMargin = 1.05f;
} // namespace

ClipPlanes clipPlanesFor(float pivotDistance, float reach)
{
    const float nearPlane = std::min(kNearPlane, 0.5f * pivotDistance);
    if (!(reach * kFarMargin > kFarPlane))
        return {nearPlane, kFarPlane};
    return {nearPlane, std::min(reach * kFarMargin, kFarthestFarPlane)};
}
