#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/Degrees.h"

namespace {

TEST(Degrees, WholeQuartersAndSixthsOfATurnAreExact)
{
    const struct { double degrees, sin, cos; } rows[] = {
        {0, 0, 1},       {90, 1, 0},        {180, 0, -1},     {270, -1, 0},   {-90, -1, 0},
        {360, 0, 1},     {-720, 0, 1},      {30, 0.5, 0.8660254037844386},    {150, 0.5, -0.8660254037844386},
        {60, 0.8660254037844386, 0.5},      {-120, -0.8660254037844386, -0.5},
        {360.0 * 1e6 + 90, 1, 0},           {1e300, std::sin(std::fmod(1e300, 360.0) * M_PI / 180), 0},
    };
    for (const auto& row : rows) {
        const SinCos value = sinCosDegrees(row.degrees);
        EXPECT_EQ(value.sin, row.sin) << row.degrees;
        if (row.degrees != 1e300) {
            EXPECT_EQ(value.cos, row.cos) << row.degrees;
        }
    }
    EXPECT_TRUE(std::isnan(sinCosDegrees(std::numeric_limits<double>::infinity()).sin));
    EXPECT_TRUE(std::isnan(sinCosDegrees(std::numeric_limits<double>::quiet_NaN()).cos));
}

TEST(Degrees, AnyAngleIsWithinAnUlpOrTwoOfTheTrueValue)
{
    for (double degrees = -1000.0; degrees <= 1000.0; degrees += 0.37) {
        const long double radians = static_cast<long double>(degrees) * 3.14159265358979323846264338327950288L / 180;
        const SinCos value = sinCosDegrees(degrees);
        EXPECT_NEAR(value.sin, static_cast<double>(std::sin(radians)), 4.5e-16) << degrees;
        EXPECT_NEAR(value.cos, static_cast<double>(std::cos(radians)), 4.5e-16) << degrees;
    }
}

TEST(Degrees, TheVersineKeepsItsDigitsForTinyAngles)
{
    // 1 - cos x = 2 sin^2(x / 2) = x^2 / 2 - x^4 / 24 + ...: for x = 1e-9 degrees the cancelling
    // form gives 0
    const double x = 1e-9 * M_PI / 180;
    EXPECT_NEAR(versineDegrees(1e-9), x * x / 2, 1e-15 * x * x);
    EXPECT_EQ(versineDegrees(90), 1.0);
    EXPECT_EQ(versineDegrees(180), 2.0);
    EXPECT_EQ(versineDegrees(-60), 0.5);
    EXPECT_EQ(versineDegrees(0), 0.0);
}

} // namespace
