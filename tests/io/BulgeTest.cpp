// Polyline bulges as arcs, against centres and angles worked out by hand.
#include "io/Bulge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

struct BulgeCase {
    const char* name;
    glm::dvec2 start, end;
    double bulge;
    glm::dvec2 center;
    double radius, startDegrees, sweepDegrees;
};

const double quarter = std::sqrt(2.0) - 1.0;      // tan(90 / 4)
const double threeQuarters = std::sqrt(2.0) + 1.0; // tan(270 / 4)

const BulgeCase bulgeCases[] = {
    // counter-clockwise from the start: below a chord that runs to +x
    {"half_ccw", {0, 0}, {2, 0}, 1.0, {1, 0}, 1.0, 180.0, 180.0},
    {"half_cw", {0, 0}, {2, 0}, -1.0, {1, 0}, 1.0, 180.0, -180.0},
    {"quarter_ccw", {0, 0}, {2, 0}, quarter, {1, 1}, std::sqrt(2.0), -135.0, 90.0},
    {"quarter_cw", {0, 0}, {2, 0}, -quarter, {1, -1}, std::sqrt(2.0), 135.0, -90.0},
    {"three_quarters_ccw", {0, 0}, {2, 0}, threeQuarters, {1, -1}, std::sqrt(2.0), 135.0, 270.0},
    {"far_and_tilted", {1e7, 4e6}, {1e7, 4e6 + 2}, 1.0, {1e7, 4e6 + 1}, 1.0, -90.0, 180.0},
};

// a failing case shows its name, not its bytes
void PrintTo(const BulgeCase& c, std::ostream* os) { *os << c.name; }

class BulgeTest : public testing::TestWithParam<BulgeCase> {};

TEST_P(BulgeTest, GivesCentreRadiusAndAnglesOfTheSegmentsArc)
{
    const BulgeCase& t = GetParam();
    const BulgeArc arc = bulgeArc(t.start, t.end, t.bulge);
    EXPECT_NEAR(arc.center.x, t.center.x, 1e-9);
    EXPECT_NEAR(arc.center.y, t.center.y, 1e-9);
    EXPECT_NEAR(arc.radius, t.radius, 1e-9);
    EXPECT_NEAR(arc.startDegrees, t.startDegrees, 1e-9);
    EXPECT_NEAR(arc.sweepDegrees, t.sweepDegrees, 1e-9);
    // and the arc ends where the segment does
    const double end = glm::radians(arc.startDegrees + arc.sweepDegrees);
    EXPECT_NEAR(arc.center.x + arc.radius * std::cos(end), t.end.x, 1e-9);
    EXPECT_NEAR(arc.center.y + arc.radius * std::sin(end), t.end.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Segments, BulgeTest, testing::ValuesIn(bulgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bulge, ZeroBulgeOrCoincidentPointsHaveNoArc)
{
    EXPECT_EQ(bulgeArc({0, 0}, {2, 0}, 0.0).radius, 0.0);
    EXPECT_EQ(bulgeArc({3, 4}, {3, 4}, 1.0).radius, 0.0);
}

} // namespace
