#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "geometry/ArcEnds.h"
#include "support/GlmExpect.h"

namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
const glm::vec3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);
// the XY plane turned 60 degrees about X: its normal, and the direction 90 degrees from X in it
const glm::vec3 kTiltedNormal(0, -0.8660254f, 0.5f), kTiltedY(0, 0.5f, 0.8660254f);

struct EndsCase {
    const char* name;
    glm::vec3 center;
    glm::vec3 startDir;
    glm::vec3 normal;
    float radius;
    float sweep;
    ArcEnds ends;
};

const EndsCase endsCases[] = {
    {"counterClockwiseQuarter", {0, 0, 0}, kX, kZ, 3, 90, {{3, 0, 0}, {0, 3, 0}, {-1, 0, 0}}},
    {"clockwiseQuarterFromTheTop", {0, 0, 0}, kY, kZ, 3, -90, {{0, 3, 0}, {3, 0, 0}, {0, -1, 0}}},
    // the points of radius 3 from the opposite start direction, run the same way round
    {"negativeRadius", {0, 0, 0}, kX, kZ, -3, 90, {{-3, 0, 0}, {0, -3, 0}, {1, 0, 0}}},
    {"negativeRadiusClockwise", {0, 0, 0}, kX, kZ, -3, -90, {{-3, 0, 0}, {0, 3, 0}, {1, 0, 0}}},
    {"fullTurn", {0, 0, 0}, kX, kZ, 3, 360, {{3, 0, 0}, {3, 0, 0}, {0, 1, 0}}},
    {"clockwiseFullTurn", {0, 0, 0}, kX, kZ, 3, -360, {{3, 0, 0}, {3, 0, 0}, {0, -1, 0}}},
    {"pastAFullTurn", {0, 0, 0}, kX, kZ, 3, 450, {{3, 0, 0}, {0, 3, 0}, {-1, 0, 0}}},
    {"tinySweep", {0, 0, 0}, kX, kZ, 3, 1e-3f, {{3, 0, 0}, {3, 5.236e-5f, 0}, {-1.745e-5f, 1, 0}}},
    {"offCentreInATiltedPlane", {10, -20, 5}, kX, kTiltedNormal, 2, 90,
     {{2, 0, 0}, 2.0f * kTiltedY, {-1, 0, 0}}},
};

void PrintTo(const EndsCase& c, std::ostream* os) { *os << c.name; }

class ArcEndsOf : public ::testing::TestWithParam<EndsCase> {};

TEST_P(ArcEndsOf, StartEndAndDirectionOfTravelRelativeToTheCentre)
{
    const EndsCase& c = GetParam();
    const std::optional<ArcEnds> ends = arcEnds(CircleArc(c.center, c.startDir, c.normal, c.radius, c.sweep));
    ASSERT_TRUE(ends.has_value());
    expectNear(ends->start, c.ends.start);
    expectNear(ends->end, c.ends.end);
    expectNear(ends->endTangent, c.ends.endTangent);
}

INSTANTIATE_TEST_SUITE_P(Arcs, ArcEndsOf, ::testing::ValuesIn(endsCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoEndsCase {
    const char* name;
    CircleArc arc;
};

const NoEndsCase noEndsCases[] = {
    {"zeroSweep", CircleArc({0, 0, 0}, kX, kZ, 3, 0)},
    {"zeroRadius", CircleArc({0, 0, 0}, kX, kZ, 0, 90)},
    {"notANumberSweep", CircleArc({0, 0, 0}, kX, kZ, 3, kNan)},
    {"infiniteSweep", CircleArc({0, 0, 0}, kX, kZ, 3, kInf)},
    {"infiniteRadius", CircleArc({0, 0, 0}, kX, kZ, kInf, 90)},
    {"notANumberCentre", CircleArc({kNan, 0, 0}, kX, kZ, 3, 90)},
    {"zeroStartDirection", CircleArc({0, 0, 0}, {0, 0, 0}, kZ, 3, 90)},
};

void PrintTo(const NoEndsCase& c, std::ostream* os) { *os << c.name; }

class NoArcEnds : public ::testing::TestWithParam<NoEndsCase> {};

TEST_P(NoArcEnds, WhereTheArcDrawsNothingOrHasNoDirection)
{
    EXPECT_FALSE(arcEnds(GetParam().arc).has_value());
}

INSTANTIATE_TEST_SUITE_P(Arcs, NoArcEnds, ::testing::ValuesIn(noEndsCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
