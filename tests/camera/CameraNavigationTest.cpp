#include <gtest/gtest.h>

#include "StartupCamera.h"
#include "camera/Camera.h"
#include "support/GlmExpect.h"

namespace {

// orbits go through two rotations: their rounding reaches a few units of 1e-6
constexpr float kTolerance = 1e-4f;
constexpr float kHalf = 0.70710678f;

struct OrbitCase {
    const char* name;
    float dx, dy;
    glm::dvec3 eye, front, right, up;
};

// what the test list and a failure show of a row: its name, not a byte dump of its pointers
void PrintTo(const OrbitCase& row, std::ostream* out)
{
    *out << row.name;
}

const OrbitCase orbitCases[] = {
    {"quarterWidthRight", -320, 0, {-10, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {"halfHeightDown", 0, -360, {0, 10, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {"wholeHeightDown", 0, -720, {0, 0, -10}, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
    {"wholeWidth", -1280, 0, {0, 0, 10}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    {"diagonalRolls", -320, -180, {-10, 0, 0}, {1, 0, 0}, {0, kHalf, kHalf}, {0, kHalf, -kHalf}},
};

class Orbit : public ::testing::TestWithParam<OrbitCase> {};

TEST_P(Orbit, TurnsEyeAndHandlesAboutThePivot)
{
    const OrbitCase& c = GetParam();
    Camera camera = startupCamera();
    camera.handleMouseMove(1280, 720, c.dx, c.dy, CameraNavMode::Orbit);
    expectNear(camera.position, c.eye, kTolerance);
    expectNear(camera.getFront(), c.front, kTolerance);
    expectNear(camera.getRight(), c.right, kTolerance);
    expectNear(camera.getUp(), c.up, kTolerance);
    EXPECT_EQ(camera.pivot, glm::dvec3(0));
    EXPECT_NEAR(glm::length(camera.position - camera.pivot), 10.0f, 1e-4f);
    EXPECT_EQ(camera.fov, 45.0f);
}

INSTANTIATE_TEST_SUITE_P(Examples, Orbit, ::testing::ValuesIn(orbitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Navigation, RolledViewMatrixUsesTheCarriedUp)
{
    Camera camera = startupCamera();
    camera.handleMouseMove(1280, 720, -320, -180, CameraNavMode::Orbit);
    const glm::dmat4 view = camera.getViewMatrix();
    EXPECT_NEAR(view[0][1], 0.0f, 1e-4f);
    EXPECT_NEAR(view[1][1], kHalf, 1e-4f);
    EXPECT_NEAR(view[2][1], -kHalf, 1e-4f);
    EXPECT_EQ(camera.worldUp, glm::dvec3(0, 1, 0));
}

// Nothing re-orthogonalises the carried frame, so rounding may drift it slowly; a wrong
// rotation axis would break it at once.
TEST(Navigation, ManySmallOrbitsKeepDistanceAndFrame)
{
    Camera camera = startupCamera();
    for (int i = 0; i < 5000; ++i)
        camera.handleMouseMove(1280, 720, float(i % 7) - 3, float(i % 5) - 2, CameraNavMode::Orbit);
    EXPECT_NEAR(glm::length(camera.position - camera.pivot), 10.0f, 1e-2f);
    const glm::dvec3 f = camera.getFront(), r = camera.getRight(), u = camera.getUp();
    EXPECT_NEAR(glm::dot(f, r), 0.0f, 1e-2f);
    EXPECT_NEAR(glm::dot(f, u), 0.0f, 1e-2f);
    EXPECT_NEAR(glm::dot(r, u), 0.0f, 1e-2f);
}

TEST(Navigation, PanMovesEyeAndPivotTogether)
{
    Camera camera = startupCamera();
    camera.handleMouseMove(1280, 720, -100, 0, CameraNavMode::Pan);
    expectNear(camera.position, {-1, 0, 10}, kTolerance);
    expectNear(camera.pivot, {-1, 0, 0}, kTolerance);
    expectNear(camera.rightPoint, {0, 0, 10}, kTolerance);
    expectNear(camera.upPoint, {-1, 1, 10}, kTolerance);
    expectNear(camera.getFront(), {0, 0, -1}, kTolerance);

    Camera down = startupCamera();
    down.handleMouseMove(1280, 720, 0, -100, CameraNavMode::Pan);
    expectNear(down.position, {0, 1, 10}, kTolerance);
    expectNear(down.pivot, {0, 1, 0}, kTolerance);
    EXPECT_EQ(down.fov, 45.0f);
}

TEST(Navigation, PanFollowsTheDistance)
{
    // a hundred times as far, a hundred times the world units for the same 100 pixels
    for (double distance : {0.1, 1000.0}) {
        Camera camera = startupCamera();
        camera.setDistance(distance);
        camera.handleMouseMove(1280, 720, -100, 0, CameraNavMode::Pan);
        expectNear(camera.pivot, {-distance / 10, 0, 0}, 1e-12 * distance);
        expectNear(camera.position, {-distance / 10, 0, distance}, 1e-12 * distance);
    }
}

TEST(Navigation, OtherModesChangeNothing)
{
    for (int mode : {2, 3, -1, 99}) {
        Camera camera = startupCamera();
        camera.handleMouseMove(1280, 720, 55, -77, static_cast<CameraNavMode>(mode));
        EXPECT_EQ(camera.position, glm::dvec3(0, 0, 10)) << mode;
        EXPECT_EQ(camera.pivot, glm::dvec3(0)) << mode;
        EXPECT_EQ(camera.rightPoint, glm::dvec3(1, 0, 10)) << mode;
        EXPECT_EQ(camera.upPoint, glm::dvec3(0, 1, 10)) << mode;
    }
}

TEST(Navigation, WheelZoomsWithinOneToFortyFiveDegrees)
{
    Camera camera = startupCamera();
    // what the field of view cannot take is left over for the distance
    const struct { double offset; double fov; double leftover; } steps[] = {
        {-1, 45, -1}, {1, 44, 0}, {0.5, 43.5, 0}, {50, 1, 7.5}, {-3, 4, 0}, {-42, 45, -1},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(camera.handleScroll(step.offset), step.leftover) << "offset " << step.offset;
        EXPECT_EQ(camera.getFov(), step.fov) << "offset " << step.offset;
    }
    EXPECT_EQ(camera.position, glm::dvec3(0, 0, 10));
}

TEST(Navigation, WheelPastTheFieldOfViewsLimitsMovesTheCamera)
{
    EXPECT_DOUBLE_EQ(Camera::dollyDistance(10, -1), 11);
    EXPECT_DOUBLE_EQ(Camera::dollyDistance(11, 1), 10);
    EXPECT_DOUBLE_EQ(Camera::dollyDistance(10, -2), 12.1);
    EXPECT_EQ(Camera::dollyDistance(10, 0), 10);
    EXPECT_EQ(Camera::dollyDistance(9e7, -5), Camera::kMaxDistance);
    EXPECT_EQ(Camera::dollyDistance(1e-3, 5), Camera::kMinDistance);
}

TEST(Navigation, ClampTestsTheLowerBoundFirst)
{
    EXPECT_EQ(Camera::clamp(0.5f, 1, 45), 1.0f);
    EXPECT_EQ(Camera::clamp(46, 1, 45), 45.0f);
    EXPECT_EQ(Camera::clamp(10, 1, 45), 10.0f);
    EXPECT_EQ(Camera::clamp(5, 10, 1), 10.0f);
}

} // namespace
