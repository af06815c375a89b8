// The corner triad turns with the camera and draws its nearest axis last.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "camera/AxisTriadLayout.h"

namespace {
void expectTip(const TriadAxis& axis, int which, glm::dvec2 tip)
{
    EXPECT_EQ(axis.axis, which);
    EXPECT_NEAR(axis.tip.x, tip.x, 1e-9) << "axis " << which;
    EXPECT_NEAR(axis.tip.y, tip.y, 1e-9) << "axis " << which;
}

TEST(TriadAxes, FaceOnXPointsRightYUpAndZAtTheEyeLast)
{
    const auto axes = triadAxes(glm::lookAt(glm::dvec3(0, 0, 10), glm::dvec3(0), glm::dvec3(0, 1, 0)), 40.0);
    expectTip(axes[2], 2, {0, 0});
    for (int i = 0; i < 2; ++i)
        expectTip(axes[static_cast<std::size_t>(i)], axes[static_cast<std::size_t>(i)].axis,
                  axes[static_cast<std::size_t>(i)].axis == 0 ? glm::dvec2(40, 0) : glm::dvec2(0, 40));
}

TEST(TriadAxes, SeenFromPlusXWithZUpYPointsRightAndXComesLast)
{
    // far from the origin and looking at a pivot off it: only the turn counts
    const auto axes = triadAxes(glm::lookAt(glm::dvec3(110, 5, 3), glm::dvec3(100, 5, 3), glm::dvec3(0, 0, 1)), 40.0);
    expectTip(axes[0], 1, {40, 0});
    expectTip(axes[1], 2, {0, 40});
    expectTip(axes[2], 0, {0, 0});
}

// seen from (1, 1, 1) the three axes stand 120 degrees apart, each foreshortened to sqrt(2/3)
TEST(TriadAxes, IsometricAxesAreForeshortenedAlike)
{
    const auto axes = triadAxes(glm::lookAt(glm::dvec3(5, 5, 5), glm::dvec3(0), glm::dvec3(0, 0, 1)), 30.0);
    for (const TriadAxis& axis : axes)
        EXPECT_NEAR(glm::length(axis.tip), 30.0 * std::sqrt(2.0 / 3.0), 1e-9) << axis.axis;
    EXPECT_NEAR(axes[0].tip.x * axes[1].tip.x + axes[0].tip.y * axes[1].tip.y, -0.5 * 30.0 * 30.0 * 2.0 / 3.0, 1e-9);
}
} // namespace
