#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "camera/Camera.h"
#include "camera/ClipPlanes.h"

namespace {

TEST(ClipPlanes, KeepTheStartUpPlanesAndReachPastAnyScene)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct { double pivotDistance, reach, nearPlane, farPlane; } rows[] = {
        {10, 14.25, 0.1, 100},                    // the start-up view
        {100, 104.25, 0.1, 104.25 * 1.05},      // the distance slider's far end
        {1e4, 1e4 + 3, 0.1, (1e4 + 3) * 1.05},
        // the farthest the camera goes: a millionth of the far plane is nearer than the pivot
        {1e8, 1e8 + 3, (1e8 + 3) * 1.05e-6, (1e8 + 3) * 1.05},
        // a scene far larger than the pivot's distance: the near plane goes as far as the pivot
        // allows, half way to it
        {10, 1e29, 5, 1e29 * 1.05},
        {10, 1e38, 5, 1e30},                      // a radius as large as a float holds
        {10, inf, 5, 1e30},
        {10, nan, 0.1, 100},
        {Camera::kMinDistance, 3, Camera::kMinDistance / 2, 100}, // the pivot stays in view
    };
    for (const auto& row : rows) {
        const ClipPlanes planes = clipPlanesFor(row.pivotDistance, row.reach);
        EXPECT_DOUBLE_EQ(planes.nearPlane, row.nearPlane) << row.pivotDistance << " " << row.reach;
        EXPECT_DOUBLE_EQ(planes.farPlane, row.farPlane) << row.pivotDistance << " " << row.reach;
        EXPECT_LT(planes.nearPlane, row.pivotDistance);
    }
}

TEST(ClipPlanes, DistancesAreClampedAsTheCameraTakesThem)
{
    EXPECT_EQ(Camera::clampDistance(10), 10.0);
    EXPECT_EQ(Camera::clampDistance(0), Camera::kMinDistance);
    EXPECT_EQ(Camera::clampDistance(-5), Camera::kMinDistance);
    EXPECT_EQ(Camera::clampDistance(1e30), Camera::kMaxDistance);
    EXPECT_TRUE(std::isnan(Camera::clampDistance(std::numeric_limits<double>::quiet_NaN())));
}

} // namespace
