// The point under the cursor in a plane: the cursor's line of sight through the inverse of the
// view and projection, met with the plane; checked against points worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "support/GlmExpect.h"
#include "camera/CursorRay.h"

namespace {
// the start-up view: 45 degrees, 1280 x 720, from (0, 0, 10) at the origin
const double kStartPixels = 360.0 / (10.0 * std::tan(glm::radians(22.5)));

glm::dmat4 perspectiveFrom(const glm::dvec3& eye, const glm::dvec3& pivot, const glm::dvec3& up)
{
    return glm::perspective(glm::radians(45.0), 1280.0 / 720.0, 0.1, 100.0) * glm::lookAt(eye, pivot, up);
}

struct PlaneCase {
    const char* name;
    glm::dmat4 viewProjection;
    int width, height;
    // the cursor, in framebuffer pixels from the top-left corner
    double x, y;
    glm::dvec3 planePoint, planeNormal;
    glm::dvec3 expected;
};
const PlaneCase planeCases[] = {
    {"centreOfTheStartUpView", perspectiveFrom({0, 0, 10}, {0, 0, 0}, {0, 1, 0}), 1280, 720, 640, 360,
     {0, 0, 0}, {0, 0, 1}, {0, 0, 0}},
    // right and up on screen are +X and +Y, kStartPixels a unit
    {"upRightInTheStartUpView", perspectiveFrom({0, 0, 10}, {0, 0, 0}, {0, 1, 0}), 1280, 720,
     640 + 1.5 * kStartPixels, 360 - kStartPixels, {0, 0, 0}, {0, 0, 1}, {1.5, 1, 0}},
    // the sight line from (0, 0, 10) through (1, 0, 0) meets x + z = 0 at t = 10 / 9
    {"tiltedPlane", perspectiveFrom({0, 0, 10}, {0, 0, 0}, {0, 1, 0}), 1280, 720, 640 + kStartPixels, 360,
     {0, 0, 0}, {1, 0, 1}, {10.0 / 9.0, 0, -10.0 / 9.0}},
    {"obliqueViewAtItsPivot", perspectiveFrom({2, -7, 10}, {2, 3, 0}, {0, 0, 1}), 1280, 720, 640, 360,
     {0, 0, 0}, {0, 0, 1}, {2, 3, 0}},
    // half as far from the eye as z = 0: a unit spans twice the pixels
    {"planeAwayFromTheOrigin", perspectiveFrom({0, 0, 10}, {0, 0, 0}, {0, 1, 0}), 1280, 720,
     640 - 2 * kStartPixels, 360, {7, 7, 5}, {0, 0, -3}, {-1, 0, 5}},
    // a view 8 x 6 units wide on 800 x 600 pixels: a hundred pixels a unit, from (-4, 3) at the top left
    {"orthographic", glm::ortho(-4.0, 4.0, -3.0, 3.0, 0.1, 100.0) *
                         glm::lookAt(glm::dvec3(0, 0, 10), glm::dvec3(0, 0, 0), glm::dvec3(0, 1, 0)),
     800, 600, 250, 100, {0, 0, 0}, {0, 0, 1}, {-1.5, 2, 0}},
};

void PrintTo(const PlaneCase& row, std::ostream* out) { *out << row.name; }

class CursorInPlane : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(CursorInPlane, IsWhereItsLineOfSightMeetsThePlane)
{
    const PlaneCase& c = GetParam();
    const Ray ray = cursorRay(c.viewProjection, c.x, c.y, c.width, c.height);
    EXPECT_NEAR(glm::length(ray.direction), 1.0, 1e-12);
    const std::optional<glm::dvec3> point = intersectPlane(ray, c.planePoint, c.planeNormal);
    ASSERT_TRUE(point.has_value());
    expectNear(*point, c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Views, CursorInPlane, ::testing::ValuesIn(planeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CursorInPlane, MissesAPlaneAlongTheSightLineOrBehindTheEye)
{
    const glm::dmat4 startUp = perspectiveFrom({0, 0, 10}, {0, 0, 0}, {0, 1, 0});
    const Ray centre = cursorRay(startUp, 640, 360, 1280, 720);
    EXPECT_FALSE(intersectPlane(centre, {0, 0, 0}, {1, 0, 0}).has_value()) << "the sight line lies in it";
    EXPECT_FALSE(intersectPlane(centre, {0, 0, 12}, {0, 0, 1}).has_value()) << "behind the eye";
    const Ray away = cursorRay(perspectiveFrom({0, 0, 10}, {0, 0, 20}, {0, 1, 0}), 100, 100, 1280, 720);
    EXPECT_FALSE(intersectPlane(away, {0, 0, 0}, {0, 0, 1}).has_value()) << "looking away from it";
}
} // namespace
