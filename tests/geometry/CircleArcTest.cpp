#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "geometry/CircleArc.h"

namespace {

using Corners = std::array<glm::vec3, 4>;

CircleArc arcAt(float startAngle, float sweep, float radius = 3.0f)
{
    const float a = glm::radians(startAngle);
    return CircleArc({0, 0, 0}, {std::cos(a), std::sin(a), 0}, {0, 0, 1}, radius, sweep);
}

struct BoxCase {
    const char* name;
    float startAngle;
    float sweep;
    Corners corners;
};

const BoxCase boxCases[] = {
    {"empty", 0, 0, {{{3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}}}},
    {"quarter", 0, 90, {{{0, 3, 0}, {3, 0, 0}, {3.6213f, 0.6213f, 0}, {0.6213f, 3.6213f, 0}}}},
    {"half", 0, 180, {{{-3, 0, 0}, {3, 0, 0}, {3, 3, 0}, {-3, 3, 0}}}},
    {"threeQuarters", 0, 270,
     {{{3.6213f, 0.6213f, 0}, {-0.6213f, -3.6213f, 0}, {-4.2426f, 0, 0}, {0, 4.2426f, 0}}}},
    {"full", 0, 360, {{{3, 3, 0}, {3, -3, 0}, {-3, -3, 0}, {-3, 3, 0}}}},
    {"turnedQuarter", 30, 90,
     {{{-1.5f, 2.5981f, 0}, {2.5981f, 1.5f, 0}, {2.8255f, 2.3487f, 0}, {-1.2726f, 3.4468f, 0}}}},
    {"clockwiseQuarter", 0, -90,
     {{{0, -3, 0}, {3, 0, 0}, {3.6213f, -0.6213f, 0}, {0.6213f, -3.6213f, 0}}}},
    {"justOverHalf", 0, 180.001f, {{{3, 0, 0}, {-3, 0, 0}, {-3, 3, 0}, {3, 3, 0}}}},
};

class BoundingBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoundingBox, MatchesWorkedCorners)
{
    const BoxCase& c = GetParam();
    const Corners corners = arcAt(c.startAngle, c.sweep).getBoundingBox();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(corners[i].x, c.corners[i].x, 1e-4f);
        EXPECT_NEAR(corners[i].y, c.corners[i].y, 1e-4f);
        EXPECT_NEAR(corners[i].z, c.corners[i].z, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Arcs, BoundingBox, ::testing::ValuesIn(boxCases),
                         [](const auto& info) { return std::string(info.param.name); });

// World distances of p along the rectangle's sides 0-1 and 0-3 from corner 0.
glm::vec2 rectangleCoordinates(const Corners& c, const glm::vec3& p)
{
    return {glm::dot(p - c[0], glm::normalize(c[1] - c[0])),
            glm::dot(p - c[0], glm::normalize(c[3] - c[0]))};
}

TEST(BoundingBox, IsARectangleThatHoldsTheArcTightly)
{
    const float startAngles[] = {0, 30, 200};
    const float sweeps[] = {5, 45, 90, 135, 179, 180, 181, 200, 270, 300, 359, 360};
    for (float startAngle : startAngles) {
        for (float sweep : sweeps) {
            SCOPED_TRACE(testing::Message() << "start " << startAngle << " sweep " << sweep);
            const CircleArc arc = arcAt(startAngle, sweep);
            const Corners c = arc.getBoundingBox();
            // joined 0-1-2-3 the corners outline a rectangle, not a bow tie
            const glm::vec3 u = c[1] - c[0];
            const glm::vec3 v = c[3] - c[0];
            EXPECT_NEAR(glm::dot(u, v), 0.0f, 1e-4f);
            EXPECT_NEAR(glm::length(c[2] - c[1] - v), 0.0f, 1e-4f);

            glm::vec2 lo(1e9f), hi(-1e9f);
            for (int i = 0; i <= 2000; ++i) {
                const glm::vec2 st = rectangleCoordinates(c, arc.getPoint(sweep * float(i) / 2000));
                lo = glm::min(lo, st);
                hi = glm::max(hi, st);
            }
            const glm::vec2 size(glm::length(u), glm::length(v));
            EXPECT_GT(lo.x, -1e-5f);
            EXPECT_GT(lo.y, -1e-5f);
            EXPECT_LT(hi.x, size.x + 1e-5f);
            EXPECT_LT(hi.y, size.y + 1e-5f);
            // tight: the arc reaches every side
            EXPECT_LT(lo.x, 1e-4f);
            EXPECT_LT(lo.y, 1e-4f);
            EXPECT_GT(hi.x, size.x - 1e-4f);
            EXPECT_GT(hi.y, size.y - 1e-4f);
        }
    }
}

TEST(BoundingBox, HalfSweepReachesExactlyOneRadius)
{
    const Corners c = arcAt(0, 180).getBoundingBox();
    // cos of half the sweep is about -4.4e-8, so the height is the radius to the last bit
    EXPECT_EQ((c[2] - c[1]).y, 3.0f);
    EXPECT_EQ(c[0], arcAt(0, 180).getEndPoint());
    EXPECT_EQ(c[1], glm::vec3(3, 0, 0));
}

TEST(BoundingBox, ZeroRadiusCollapsesOntoTheCentre)
{
    const CircleArc arc({1, 2, 3}, {1, 0, 0}, {0, 0, 1}, 0.0f, 90.0f);
    for (const glm::vec3& corner : arc.getBoundingBox())
        EXPECT_EQ(corner, glm::vec3(1, 2, 3));
    const CircleArc full({1, 2, 3}, {1, 0, 0}, {0, 0, 1}, 0.0f, 360.0f);
    for (const glm::vec3& corner : full.getBoundingBox())
        EXPECT_EQ(corner, glm::vec3(1, 2, 3));
}

TEST(CircleArc, PointsRunCounterClockwiseAboutTheNormal)
{
    const CircleArc arc({1, 1, 0}, {1, 0, 0}, {0, 0, 1}, 2.0f, 90.0f);
    EXPECT_EQ(arc.getStartPoint(), glm::vec3(3, 1, 0));
    const glm::vec3 end = arc.getEndPoint();
    EXPECT_NEAR(end.x, 1.0f, 1e-6f);
    EXPECT_NEAR(end.y, 3.0f, 1e-6f);
    const glm::vec3 back = arc.getPoint(-90.0f);
    EXPECT_NEAR(back.y, -1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(arc.getSweepRadians(), 1.5707964f);
    const glm::vec3 turn = arc.getPoint(360.0f);
    EXPECT_NEAR(turn.x, 3.0f, 1e-5f);
    EXPECT_NEAR(turn.y, 1.0f, 1e-5f);
}

} // namespace
