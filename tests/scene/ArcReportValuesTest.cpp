// The report of the arcs a person types, against values worked out apart from the program:
// derive_report_values.py evaluates the plain definitions with 40-digit arithmetic. Lengths
// within 1e-12 of their true value, relative; points within 1e-12 of |centre| + |radius|.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scene/ArcFromSettings.h"
#include "geometry/ArcReport.h"

namespace {

// the true value is larger than any double: the report says infinity, written as null
constexpr double kBeyondDouble = std::numeric_limits<double>::infinity();

struct ValueCase {
    const char* name;
    double center[3];
    double radius, startAngle, sweepAngle, tilt, azimuth;
    double width, height, area, chord, arcLength;
    double startPoint[3], endPoint[3];
};

const ValueCase valueCases[] = {
    {"survey", {500000, 4000000, 0}, 50, 10, 60, 0, 0,
     50.0, 6.6987298107780677, 334.93649053890338, 50.0, 52.359877559829887,
     {500049.24038765061, 4.0000086824088833e6, 0.0}, {500017.10100716628, 4.0000469846310393e6, 0.0}},
    {"farCentre", {30000000.0, 0, 0}, 3, 0, 90, 0, 0,
     4.2426406871192851, 0.87867965644035743, 3.7279220613578554, 4.2426406871192851, 4.7123889803846899,
     {3.0000003e7, 0.0, 0.0}, {3.0e7, 3.0, 0.0}},
    {"farTilted", {10000000.0, 0, 0}, 2.5, 0, 360, 45, 0,
     5.0, 5.0, 25.0, 0.0, 15.707963267948966,
     {1.00000025e7, 0.0, 0.0}, {1.00000025e7, 0.0, 0.0}},
    {"tenthDegree", {0, 0, 0}, 3, 0, 0.1, 0, 0,
     5.2359870914108976e-3, 1.142315251706587e-6, 5.9811479122574798e-9, 5.2359870914108976e-3, 5.235987755982989e-3,
     {3.0, 0.0, 0.0}, {2.9999954307398631, 5.2359850976949268e-3, 0.0}},
    {"hundredthDegree", {0, 0, 0}, 3, 0, 0.01, 0, 0,
     5.2359877493372677e-4, 1.1423153234752216e-8, 5.9811490395964983e-12, 5.2359877493372677e-4, 5.2359877559829888e-4,
     {3.0, 0.0, 0.0}, {2.9999999543073871, 5.2359877294001042e-4, 0.0}},
    {"nanoDegree", {0, 0, 0}, 3, 0, 1e-09, 0, 0,
     5.2359877559829891e-11, 1.1423153242001574e-22, 5.9811490509837627e-33, 5.2359877559829891e-11, 5.2359877559829891e-11,
     {3.0, 0.0, 0.0}, {3.0, 5.2359877559829891e-11, 0.0}},
    {"hugeRadius", {0, 0, 0}, 1e+30, 0, 90, 0, 0,
     1.4142135623730951e30, 2.9289321881345248e29, 4.1421356237309507e59, 1.4142135623730951e30, 1.5707963267948967e30,
     {1.0e30, 0.0, 0.0}, {0.0, 1.0e30, 0.0}},
    {"largestRadius", {0, 0, 0}, 1e+300, 0, 90, 0, 0,
     1.4142135623730951e300, 2.9289321881345249e299, kBeyondDouble, 1.4142135623730951e300, 1.5707963267948967e300,
     {1.0000000000000001e300, 0.0, 0.0}, {0.0, 1.0000000000000001e300, 0.0}},
    {"tinyRadiusTilted", {0, 0, 0}, 1e-30, 0, 90, 10, 0,
     1.4142135623730952e-30, 2.928932188134525e-31, 4.1421356237309512e-61, 1.4142135623730952e-30, 1.5707963267948968e-30,
     {1.0000000000000001e-30, 0.0, 0.0}, {0.0, 9.8480775301220814e-31, 1.7364817766693036e-31}},
    {"smallestRadius", {0, 0, 0}, 1e-300, 0, 90, 0, 0,
     1.4142135623730951e-300, 2.9289321881345248e-301, 0.0, 1.4142135623730951e-300, 1.5707963267948967e-300,
     {1.0e-300, 0.0, 0.0}, {0.0, 1.0e-300, 0.0}},
    {"largestDouble", {0, 0, 0}, 1.7976931348623157e+308, 0, 360, 0, 0,
     kBeyondDouble, kBeyondDouble, kBeyondDouble, 0.0, kBeyondDouble,
     {1.7976931348623157e308, 0.0, 0.0}, {1.7976931348623157e308, 0.0, 0.0}},
    {"zeroRadius", {1, 0, 0}, 0, 0, 360, 0, 0,
     0.0, 0.0, 0.0, 0.0, 0.0,
     {1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}},
    {"startUp", {0, 0, 0}, 3, 0, 360, 0, 0,
     6.0, 6.0, 36.0, 0.0, 18.849555921538759,
     {3.0, 0.0, 0.0}, {3.0, 0.0, 0.0}},
    {"negativeRadius", {0, 0, 0}, -2, 0, 90, 0, 0,
     2.8284271247461901, 0.58578643762690495, 1.6568542494923802, 2.8284271247461901, 3.1415926535897932,
     {-2.0, 0.0, 0.0}, {0.0, -2.0, 0.0}},
    {"negativeRadiusTilted", {0, 0, 0}, -2, 0, 90, 0.0001, 0,
     2.8284271247461901, 0.58578643762690495, 1.6568542494923802, 2.8284271247461901, 3.1415926535897932,
     {-2.0, 0.0, 0.0}, {0.0, -1.9999999999969538, -3.4906585039868871e-6}},
    {"centreAt1e15", {1000000000000000.0, -1000000000000000.0, 1000000000000000.0}, 3, 30, 200, 20, 70,
     6.0, 3.520944533000791, 21.125667198004746, 5.9088465180732484, 10.471975511965977,
     {9.9999999999999956e14, -9.9999999999999708e14, 1.0000000000000005e15}, {1.0000000000000014e15, -1.0000000000000026e15, 9.9999999999999921e14}},
    {"clockwiseTurned", {12.5, -7, 3}, 4, 200, -300, -35, 250,
     8.0, 7.4641016151377546, 59.712812921102037, 4.0, 20.943951023931955,
     {12.732493650336352, -3.0846207683783266, 3.7846987798760444}, {9.7053371703998964, -5.2436557915990208, 5.2594500858544939}},
    {"lapping", {0, 0, 0}, 1, 0, 450, 0, 0,
     2.0, 2.0, 4.0, 1.414213562373095, 7.8539816339744831,
     {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}},
};

void expectRelative(double actual, double expected, const char* what)
{
    if (std::isinf(expected) || expected == 0.0) {
        EXPECT_EQ(actual, expected) << what;
        return;
    }
    EXPECT_TRUE(std::isfinite(actual)) << what << " is " << actual;
    EXPECT_LE(std::abs(actual - expected), 1e-12 * std::abs(expected)) << what << ": " << actual << " against " << expected;
}

void expectPoint(const glm::dvec3& actual, const double (&expected)[3], double scale, const char* what)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(std::abs(actual[i] - expected[i]), 1e-12 * scale) << what << " component " << i << ": " << actual[i]
                                                                    << " against " << expected[i];
}

class ReportValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ReportValues, AreTheTrueOnesToDoublePrecision)
{
    const ValueCase& c = GetParam();
    AppSettings settings;
    for (int i = 0; i < 3; ++i)
        settings.center[i] = c.center[i];
    settings.radius = c.radius;
    settings.startAngle = c.startAngle;
    settings.sweepAngle = c.sweepAngle;
    settings.tilt = c.tilt;
    settings.azimuth = c.azimuth;
    const ArcReport report = measureArc(arcFromSettings(settings));

    // what was asked is what is reported
    EXPECT_EQ(report.arc.center, glm::dvec3(c.center[0], c.center[1], c.center[2]));
    EXPECT_EQ(report.arc.radius, c.radius);
    EXPECT_EQ(report.arc.sweepAngle, c.sweepAngle);
    expectRelative(report.width, c.width, "width");
    expectRelative(report.height, c.height, "height");
    expectRelative(report.area, c.area, "area");
    expectRelative(report.chordLength, c.chord, "chord");
    expectRelative(report.arcLength, c.arcLength, "arc length");
    const double scale = glm::length(report.arc.center) + std::abs(c.radius);
    expectPoint(report.startPoint, c.startPoint, scale, "start point");
    expectPoint(report.endPoint, c.endPoint, scale, "end point");
    EXPECT_GE(report.segments, c.sweepAngle == 0.0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Arcs, ReportValues, ::testing::ValuesIn(valueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportValues, AFullTurnIsExact)
{
    const ArcReport report = measureArc(arcFromSettings(AppSettings{}));
    EXPECT_EQ(report.chordLength, 0.0);
    const glm::dvec3 square[] = {{3, 3, 0}, {3, -3, 0}, {-3, -3, 0}, {-3, 3, 0}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(report.corners[static_cast<std::size_t>(i)], square[i]) << i;
    EXPECT_EQ(report.endPoint, report.startPoint);
    EXPECT_EQ(report.width, 6.0);
    EXPECT_EQ(report.height, 6.0);
}

} // namespace
