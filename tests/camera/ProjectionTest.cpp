// The parallel view: its matrix, the switch that keeps the scale at the pivot, the wheel that
// keeps the point under the cursor, its clip planes and how spheres lie on its screen.
#include <gtest/gtest.h>

#include <cmath>

#include "StartupCamera.h"
#include "camera/ClipPlanes.h"
#include "camera/Projection.h"
#include "camera/SphereOnScreen.h"
#include "support/GlmExpect.h"

namespace {

constexpr double kAspect = 16.0 / 9.0;
// the start-up view at the pivot: 2 * 10 * tan(22.5 degrees)
constexpr double kStartHeight = 8.2842712474619;

glm::dvec3 toNdc(const glm::dmat4& m, const glm::dvec3& p)
{
    const glm::dvec4 clip = m * glm::dvec4(p, 1.0);
    return glm::dvec3(clip) / clip.w;
}

TEST(Projection, ViewHeightIsWhatThePerspectiveShowsAtTheDistance)
{
    EXPECT_NEAR(viewHeightAt(10.0, 45.0), kStartHeight, 1e-12);
    EXPECT_NEAR(viewHeightAt(1.0, 90.0), 2.0, 1e-12);
}

TEST(Projection, ParallelViewMapsItsEdgesToTheClipCubeAtAnyDepth)
{
    const glm::dmat4 m = projectionMatrix(Projection::Orthographic, 45.0, 4.0, kAspect, {-3.0, 7.0});
    for (const double z : {3.0, -0.5, -7.0}) {
        expectNear(toNdc(m, {2.0 * kAspect, 2.0, z}), {1.0, 1.0, toNdc(m, {0, 0, z}).z}, 1e-12);
        expectNear(toNdc(m, {-2.0 * kAspect, -1.0, z}), {-1.0, -0.5, toNdc(m, {0, 0, z}).z}, 1e-12);
    }
    // depth runs from the near plane (in front of the eye at z = -near) to the far one
    EXPECT_NEAR(toNdc(m, {0, 0, 3.0}).z, -1.0, 1e-12);
    EXPECT_NEAR(toNdc(m, {0, 0, -7.0}).z, 1.0, 1e-12);
    // nothing is divided by depth
    const glm::dvec4 clip = m * glm::dvec4(1.0, 1.0, -5.0, 1.0);
    EXPECT_EQ(clip.w, 1.0);
}

TEST(Projection, PerspectiveIsTheOneTheViewerHadAlways)
{
    const glm::dmat4 m = projectionMatrix(Projection::Perspective, 45.0, 99.0, kAspect, {0.1, 100.0});
    // a point at the edge of the view at distance 10 lands on the edge of the clip square
    expectNear(toNdc(m, {0.0, kStartHeight / 2.0, -10.0}), {0.0, 1.0, toNdc(m, {0, 0, -10.0}).z}, 1e-12);
    EXPECT_NEAR(toNdc(m, {0, 0, -0.1}).z, -1.0, 1e-12);
}

TEST(Projection, SwitchingKeepsTheScaleAtThePivot)
{
    Camera camera = startupCamera();
    camera.setDistance(25.0);
    EXPECT_EQ(camera.switchProjection(Projection::Orthographic), 25.0);
    EXPECT_EQ(camera.projection, Projection::Orthographic);
    EXPECT_NEAR(camera.getViewHeight(), 2.5 * kStartHeight, 1e-9);
    camera.orthoHeight = 2.0 * kStartHeight;
    // back in the perspective, the eye goes where it shows the parallel view's height
    EXPECT_NEAR(camera.switchProjection(Projection::Perspective), 20.0, 1e-9);
    EXPECT_EQ(camera.projection, Projection::Perspective);
    // asking for the projection it has changes nothing
    EXPECT_EQ(camera.switchProjection(Projection::Perspective), 25.0);
}

TEST(Projection, ResetKeepsTheProjection)
{
    Camera camera = startupCamera();
    camera.switchProjection(Projection::Orthographic);
    camera.orthoHeight = 1.0;
    camera.moveTo({5, 5, 5});
    camera.reset();
    EXPECT_EQ(camera.projection, Projection::Orthographic);
    EXPECT_NEAR(camera.getViewHeight(), kStartHeight, 1e-12);
    expectNear(camera.pivot, {0, 0, 0}, 0.0);
}

struct ZoomCase {
    const char* name;
    double clicks;
    double ndcX, ndcY;
};

void PrintTo(const ZoomCase& row, std::ostream* out)
{
    *out << row.name;
}

const ZoomCase zoomCases[] = {
    {"inAtTheCentre", 1, 0, 0},
    {"inAtTheTopRightCorner", 3, 1, 1},
    {"outLeftOfCentre", -2, -0.4, 0.1},
    {"halfClickBelow", 0.5, 0.2, -0.9},
};

class ParallelZoom : public ::testing::TestWithParam<ZoomCase> {};

// The world point under the cursor, worked out from the camera's pivot and axes alone.
glm::dvec3 pointUnder(const Camera& camera, double ndcX, double ndcY)
{
    const double half = camera.getViewHeight() / 2.0;
    return camera.pivot + ndcX * half * kAspect * camera.getRight() + ndcY * half * camera.getUp();
}

TEST_P(ParallelZoom, KeepsThePointUnderTheCursorWhereItIs)
{
    const ZoomCase& c = GetParam();
    Camera camera(glm::dvec3(3, -8, 6), glm::dvec3(1, 2, -1), glm::dvec3(0, 0, 1));
    camera.switchProjection(Projection::Orthographic);
    const glm::dvec3 before = pointUnder(camera, c.ndcX, c.ndcY);
    const glm::dvec3 front = camera.getFront();
    const double height = camera.getViewHeight(), distance = glm::length(camera.pivot - camera.position);
    camera.zoomParallel(c.clicks, c.ndcX, c.ndcY, kAspect);
    EXPECT_NEAR(camera.getViewHeight(), height * std::pow(1.1, -c.clicks), 1e-12);
    expectNear(pointUnder(camera, c.ndcX, c.ndcY), before, 1e-12);
    // and through the projection the scene is drawn with: the same point, the same pixel
    const glm::dmat4 m = projectionMatrix(Projection::Orthographic, 45, camera.getViewHeight(), kAspect, {0.1, 100}) *
                         camera.getViewMatrix();
    EXPECT_NEAR(toNdc(m, before).x, c.ndcX, 1e-12);
    EXPECT_NEAR(toNdc(m, before).y, c.ndcY, 1e-12);
    // a zoom, not a turn or a dolly
    expectNear(camera.getFront(), front, 1e-12);
    EXPECT_NEAR(glm::length(camera.pivot - camera.position), distance, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Wheel, ParallelZoom, ::testing::ValuesIn(zoomCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParallelZoom, StaysWithinItsHeights)
{
    Camera camera = startupCamera();
    camera.switchProjection(Projection::Orthographic);
    camera.zoomParallel(1000, 0.5, 0.5, kAspect);
    EXPECT_EQ(camera.getViewHeight(), Camera::kMinViewHeight);
    camera.zoomParallel(-1000, 0.5, 0.5, kAspect);
    EXPECT_EQ(camera.getViewHeight(), Camera::kMaxViewHeight);
    EXPECT_TRUE(std::isfinite(camera.pivot.x) && std::isfinite(camera.pivot.y));
}

TEST(ParallelPan, FollowsTheViewsHeight)
{
    // at the start-up height it pans as the start-up perspective; at twice it, twice as far
    Camera perspective = startupCamera(), parallel = startupCamera();
    parallel.switchProjection(Projection::Orthographic);
    perspective.handleMouseMove(1280, 720, 40, -10, CameraNavMode::Pan);
    parallel.handleMouseMove(1280, 720, 40, -10, CameraNavMode::Pan);
    expectNear(parallel.pivot, perspective.pivot, 1e-12);
    Camera tall = startupCamera();
    tall.switchProjection(Projection::Orthographic);
    tall.orthoHeight = 2.0 * kStartHeight;
    tall.handleMouseMove(1280, 720, 40, -10, CameraNavMode::Pan);
    expectNear(tall.pivot, 2.0 * perspective.pivot, 1e-12);
}

TEST(ParallelClipPlanes, HoldTheWholeSceneBehindTheEyeToo)
{
    // a scene of radius 30 about a pivot 10 ahead: its nearest point is 20 behind the eye
    const ClipPlanes planes = parallelClipPlanesFor(10.0, 40.0, 10.0, 30.0);
    EXPECT_LT(planes.nearPlane, 10.0 - 30.0);
    EXPECT_GT(planes.farPlane, 10.0 + 30.0);
    EXPECT_EQ(planes.farPlane, clipPlanesFor(10.0, 40.0).farPlane);
    // a scene before the eye keeps the perspective's planes
    const ClipPlanes start = parallelClipPlanesFor(10.0, 14.3, 10.0, 4.3);
    EXPECT_EQ(start.nearPlane, 0.1);
    EXPECT_EQ(start.farPlane, 100.0);
    // a scene of no size at the eye still lies between them
    const ClipPlanes point = parallelClipPlanesFor(10.0, 0.0, 0.0, 0.0);
    EXPECT_LT(point.nearPlane, 0.0);
}

TEST(ParallelSphereOnScreen, ReachesAsFarAtAnyDepthAndNeverTheEye)
{
    // a view 8 units high over 720 pixels: 90 pixels a unit
    const glm::dmat4 m =
        projectionMatrix(Projection::Orthographic, 45.0, 8.0, kAspect, {-50.0, 50.0}) * startupCamera().getViewMatrix();
    const SphereOnScreen screen(m, 1280, 720);
    for (const float z : {9.0f, 0.0f, -30.0f}) {
        const float nearest = screen.nearestDepth({1.0f, 2.0f, z}, 2.0f);
        ASSERT_GT(nearest, 0.0f) << "depth " << z;
        EXPECT_NEAR(2.0f * screen.pixelsPerUnit() / nearest, 180.0f, 0.01f) << "depth " << z;
    }
    const glm::vec2 pixel = screen.pixelOf({1.0f, 2.0f, -30.0f});
    EXPECT_NEAR(pixel.x, 640.0f + 90.0f, 1e-3f);
    EXPECT_NEAR(pixel.y, 360.0f - 180.0f, 1e-3f);
    // the planes bound the view's sides: a sphere just past the right edge is outside
    EXPECT_TRUE(screen.outside({4.0f * static_cast<float>(kAspect) + 1.1f, 0.0f, 0.0f}, 1.0f));
    EXPECT_FALSE(screen.outside({4.0f * static_cast<float>(kAspect) + 0.9f, 0.0f, 0.0f}, 1.0f));
}

} // namespace
