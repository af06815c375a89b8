#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "StartupCamera.h"
#include "camera/Camera.h"
#include "support/GlmExpect.h"

namespace {

bool isFinite(const glm::dvec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(Camera, StartsFacingTheOriginFromTenUnits)
{
    const Camera camera = startupCamera();
    EXPECT_EQ(camera.getFront(), glm::dvec3(0, 0, -1));
    EXPECT_EQ(camera.getRight(), glm::dvec3(1, 0, 0));
    EXPECT_EQ(camera.getUp(), glm::dvec3(0, 1, 0));
    EXPECT_EQ(camera.rightPoint, glm::dvec3(1, 0, 10));
    EXPECT_EQ(camera.upPoint, glm::dvec3(0, 1, 10));
    EXPECT_EQ(camera.getFov(), 45.0f);
    EXPECT_EQ(camera.panSpeed, 0.01);
    expectMatNear(camera.getViewMatrix(), glm::translate(glm::dmat4(1.0f), {0, 0, -10}));
}

TEST(Camera, ViewMatrixMatchesLookAtForAnUnrolledFrame)
{
    Camera camera({3, 4, 5}, {1, -1, 0}, {0, 1, 0});
    expectMatNear(camera.getViewMatrix(), glm::lookAt(glm::dvec3(3, 4, 5), glm::dvec3(1, -1, 0),
                                                      glm::dvec3(0, 1, 0)));
}

TEST(Camera, SetDistanceSlidesTheEyeAlongItsLineOfSight)
{
    Camera camera = startupCamera();
    camera.setDistance(10);
    EXPECT_EQ(camera.position, glm::dvec3(0, 0, 10));
    EXPECT_EQ(camera.rightPoint, glm::dvec3(1, 0, 10));

    camera.setDistance(3);
    EXPECT_EQ(camera.position, glm::dvec3(0, 0, 3));
    EXPECT_EQ(camera.rightPoint, glm::dvec3(1, 0, 3));
    EXPECT_EQ(camera.upPoint, glm::dvec3(0, 1, 3));
    EXPECT_EQ(camera.pivot, glm::dvec3(0));
    expectMatNear(camera.getViewMatrix(), glm::translate(glm::dmat4(1.0f), {0, 0, -3}));

    for (int i = 0; i < 1000; ++i)
        camera.setDistance(3);
    expectNear(camera.position, {0, 0, 3});
    expectNear(camera.getUp(), {0, 1, 0});
}

TEST(Camera, SetDistanceKeepsAnOrbitedOrientation)
{
    Camera camera = startupCamera();
    camera.handleMouseMove(1280, 720, -320, 0, CameraNavMode::Orbit);
    camera.setDistance(5);
    expectNear(camera.position, {-5, 0, 0});
    expectNear(camera.getFront(), {1, 0, 0});
    expectNear(camera.getRight(), {0, 0, 1});
}

TEST(Camera, DegenerateDistancesNeverBreakTheCamera)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float distances[] = {0.0f, -0.0f, -5.0f, nan, inf, -inf, 1e30f, -1e30f};
    for (float distance : distances) {
        SCOPED_TRACE(distance);
        Camera camera = startupCamera();
        glm::dvec3 previousEye = camera.position;
        for (int frame = 0; frame < 4; ++frame) {
            camera.setDistance(distance);
            ASSERT_TRUE(isFinite(camera.position) && isFinite(camera.rightPoint) &&
                        isFinite(camera.upPoint));
            // the eye stays in front of the pivot and does not flip between frames
            EXPECT_GT(camera.position.z, 0.0f);
            if (frame > 0)
                expectNear(camera.position, previousEye);
            previousEye = camera.position;
        }
        const double held = glm::length(camera.position - camera.pivot);
        EXPECT_TRUE(held >= Camera::kMinDistance * 0.99f && held <= Camera::kMaxDistance * 1.01f);
        camera.setDistance(10);
        expectNear(camera.position, {0, 0, 10}, 1e-3f);
        expectNear(camera.getUp(), {0, 1, 0}, 1e-3f);
    }
}

TEST(Camera, ResetRestoresEveryField)
{
    Camera camera = startupCamera();
    camera.handleMouseMove(1280, 720, -123, 77, CameraNavMode::Orbit);
    camera.handleMouseMove(1280, 720, 40, -90, CameraNavMode::Pan);
    camera.handleScroll(12.5f);
    camera.setDistance(42);
    camera.reset();
    const Camera fresh = startupCamera();
    EXPECT_EQ(camera.position, fresh.position);
    EXPECT_EQ(camera.pivot, fresh.pivot);
    EXPECT_EQ(camera.rightPoint, fresh.rightPoint);
    EXPECT_EQ(camera.upPoint, fresh.upPoint);
    EXPECT_EQ(camera.worldUp, fresh.worldUp);
    EXPECT_EQ(camera.fov, fresh.fov);
    EXPECT_EQ(camera.panSpeed, fresh.panSpeed);
    EXPECT_EQ(camera.initialState.position, fresh.initialState.position);
    EXPECT_EQ(camera.initialState.pivot, fresh.initialState.pivot);
    EXPECT_EQ(camera.initialState.up, fresh.initialState.up);
}

} // namespace
