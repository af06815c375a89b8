// The grid's spacing steps through 1, 2 and 5 times the powers of ten as the zoom changes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "camera/GridSpacing.h"

namespace {
struct SpacingCase {
    const char* name;
    double pixelsPerUnit;
    double minPixels;
    double spacing;
};
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();
const SpacingCase spacingCases[] = {
    {"startUpView", 86.91, 40.0, 0.5},
    {"justOverOne", 39.9, 40.0, 2.0},
    {"exactlyOne", 40.0, 40.0, 1.0},
    {"exactlyTwo", 20.0, 40.0, 2.0},
    {"exactlyFive", 8.0, 40.0, 5.0},
    {"overFiveToTen", 7.9, 40.0, 10.0},
    {"oneAndAThird", 30.0, 40.0, 2.0},
    {"hundredth", 4000.0, 40.0, 0.01},
    {"fiveHundredThousandths", 1e6, 40.0, 5e-5},
    {"fiftyThousand", 1e-3, 40.0, 5e4},
    {"noZoom", 0.0, 40.0, 1.0},
    {"negative", -5.0, 40.0, 1.0},
    {"notANumber", kNaN, 40.0, 1.0},
    {"infinite", kInfinity, 40.0, 1.0},
    {"noMinimum", 50.0, 0.0, 1.0},
};

void PrintTo(const SpacingCase& row, std::ostream* out) { *out << row.name; }

class Spacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(Spacing, IsTheSmallestOneTwoOrFiveStepThatKeepsTheLinesApart)
{
    const SpacingCase& c = GetParam();
    EXPECT_NEAR(gridSpacing(c.pixelsPerUnit, c.minPixels), c.spacing, c.spacing * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Zooms, Spacing, ::testing::ValuesIn(spacingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 45 degrees of a 720-pixel framebuffer at 10 units: 360 / (10 tan 22.5 degrees) pixels a unit,
// the same across and along the line of sight's foot; half as many twice as far.
TEST(PixelsPerUnit, FollowTheDistanceThroughAPerspective)
{
    const glm::dmat4 viewProjection =
        glm::perspective(glm::radians(45.0), 1280.0 / 720.0, 0.1, 100.0) *
        glm::lookAt(glm::dvec3(0, 0, 10), glm::dvec3(0, 0, 0), glm::dvec3(0, 1, 0));
    const double expected = 360.0 / (10.0 * std::tan(glm::radians(22.5)));
    EXPECT_NEAR(pixelsPerUnit(viewProjection, {0, 0, 0}, {1, 0, 0}, 1280, 720), expected, 1e-9);
    EXPECT_NEAR(pixelsPerUnit(viewProjection, {0, 0, 0}, {0, -1, 0}, 1280, 720), expected, 1e-9);
    EXPECT_NEAR(pixelsPerUnit(viewProjection, {-0.5, 0, -10}, {1, 0, 0}, 1280, 720), expected / 2.0, 1e-9);
    EXPECT_EQ(pixelsPerUnit(viewProjection, {0, 0, 20}, {1, 0, 0}, 1280, 720), 0.0) << "behind the eye";
}
} // namespace
