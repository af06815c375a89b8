#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "camera/Camera.h"
#include "camera/ClipPlanes.h"

namespace {

TEST(ClipPlanes, KeepTheStartUpPlanesAndReachPastAnyScene)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct { float pivotDistance, reach, nearPlane, farPlane; } rows[] = {
        {10, 14.25f, 0.1f, 100},                    // the start-up view
        {100, 104.25f, 0.1f, 104.25f * 1.05f},      // the distance slider's far end
        {1e4f, 1e4f + 3, 0.1f, (1e4f + 3) * 1.05f}, // the farthest the camera goes
        {10, 1e29f, 0.1f, 1e29f * 1.05f},
        {10, 1e38f, 0.1f, 1e30f},                    // a typed radius as large as a float allows
        {10, inf, 0.1f, 1e30f},
        {10, nan, 0.1f, 100},
        {Camera::kMinDistance, 3, Camera::kMinDistance / 2, 100}, // the pivot stays in view
    };
    for (const auto& row : rows) {
        const ClipPlanes planes = clipPlanesFor(row.pivotDistance, row.reach);
        EXPECT_FLOAT_EQ(planes.nearPlane, row.nearPlane) << row.pivotDistance << " " << row.reach;
        EXPECT_FLOAT_EQ(planes.farPlane, row.farPlane) << row.pivotDistance << " " << row.reach;
        EXPECT_LT(planes.nearPlane, row.pivotDistance);
    }
}

TEST(ClipPlanes, DistancesAreClampedAsTheCameraTakesThem)
{
    EXPECT_EQ(Camera::clampDistance(10), 10.0f);
    EXPECT_EQ(Camera::clampDistance(0), Camera::kMinDistance);
    EXPECT_EQ(Camera::clampDistance(-5), Camera::kMinDistance);
    EXPECT_EQ(Camera::clampDistance(1e30f), Camera::kMaxDistance);
    EXPECT_TRUE(std::isnan(Camera::clampDistance(std::numeric_limits<float>::quiet_NaN())));
}

} // namespace
