#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "geometry/ArcTessellation.h"
#include "geometry/CircleArc.h"

namespace {

using Corners = std::array<glm::dvec3, 4>;

CircleArc arcAt(double startAngle, double sweep, double radius = 3.0)
{
    const double a = glm::radians(startAngle);
    return CircleArc({0, 0, 0}, {std::cos(a), std::sin(a), 0}, {0, 0, 1}, radius, sweep);
}

struct BoxCase {
    const char* name;
    double startAngle;
    double sweep;
    Corners corners;
};

// what the test list and a failure show of a row: its name, not a byte dump of its pointers
void PrintTo(const BoxCase& row, std::ostream* out)
{
    *out << row.name;
}

const BoxCase boxCases[] = {
    {"empty", 0, 0, {{{3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}}}},
    {"quarter", 0, 90, {{{0, 3, 0}, {3, 0, 0}, {3.6213, 0.6213, 0}, {0.6213, 3.6213, 0}}}},
    {"half", 0, 180, {{{-3, 0, 0}, {3, 0, 0}, {3, 3, 0}, {-3, 3, 0}}}},
    {"threeQuarters", 0, 270,
     {{{3.6213, 0.6213, 0}, {-0.6213, -3.6213, 0}, {-4.2426, 0, 0}, {0, 4.2426, 0}}}},
    {"full", 0, 360, {{{3, 3, 0}, {3, -3, 0}, {-3, -3, 0}, {-3, 3, 0}}}},
    {"turnedQuarter", 30, 90,
     {{{-1.5, 2.5981, 0}, {2.5981, 1.5, 0}, {2.8255, 2.3487, 0}, {-1.2726, 3.4468, 0}}}},
    {"clockwiseQuarter", 0, -90,
     {{{0, -3, 0}, {3, 0, 0}, {3.6213, -0.6213, 0}, {0.6213, -3.6213, 0}}}},
    {"justOverHalf", 0, 180.001, {{{3, 0, 0}, {-3, 0, 0}, {-3, 3, 0}, {3, 3, 0}}}},
    // past a full turn either way: the circle's square
    {"lapping", 0, 400, {{{3, 3, 0}, {3, -3, 0}, {-3, -3, 0}, {-3, 3, 0}}}},
    {"twoTurns", 0, 720, {{{3, 3, 0}, {3, -3, 0}, {-3, -3, 0}, {-3, 3, 0}}}},
    // below half a turn clockwise: the mirror of the counter-clockwise rectangle
    {"clockwiseThreeQuarters", 0, -270,
     {{{-0.6213, 3.6213, 0}, {3.6213, -0.6213, 0}, {0, -4.2426, 0}, {-4.2426, 0, 0}}}},
};

class BoundingBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoundingBox, MatchesWorkedCorners)
{
    const BoxCase& c = GetParam();
    const Corners corners = arcAt(c.startAngle, c.sweep).getBoundingBox();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(corners[i].x, c.corners[i].x, 1e-4);
        EXPECT_NEAR(corners[i].y, c.corners[i].y, 1e-4);
        EXPECT_NEAR(corners[i].z, c.corners[i].z, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Arcs, BoundingBox, ::testing::ValuesIn(boxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoundingBox, NegativeRadiusIsThePointReflectionOfThePositive)
{
    for (double sweep : {90.0, 270.0, -135.0}) {
        const Corners positive = arcAt(0, sweep, 3).getBoundingBox();
        const Corners negative = arcAt(0, sweep, -3).getBoundingBox();
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(negative[i].x, -positive[i].x, 1e-5) << sweep << " corner " << i;
            EXPECT_NEAR(negative[i].y, -positive[i].y, 1e-5) << sweep << " corner " << i;
        }
    }
}

TEST(BoundingBox, NonFiniteArcsCollapseOntoTheCentre)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const CircleArc arcs[] = {
        CircleArc({1, 2, 3}, {1, 0, 0}, {0, 0, 1}, nan, 90), CircleArc({1, 2, 3}, {1, 0, 0}, {0, 0, 1}, inf, 90),
        CircleArc({1, 2, 3}, {1, 0, 0}, {0, 0, 1}, 3, nan), CircleArc({1, 2, 3}, {1, 0, 0}, {0, 0, 1}, 3, -inf),
        CircleArc({1, 2, 3}, {0, 0, 0}, {0, 0, 1}, 3, 90),
    };
    for (const CircleArc& arc : arcs) {
        EXPECT_FALSE(arc.isFinite());
        for (const glm::dvec3& corner : arc.getBoundingBox())
            EXPECT_EQ(corner, glm::dvec3(1, 2, 3));
    }
}

// World distances of p along the rectangle's sides 0-1 and 0-3 from corner 0.
glm::dvec2 rectangleCoordinates(const Corners& c, const glm::dvec3& p)
{
    return {glm::dot(p - c[0], glm::normalize(c[1] - c[0])),
            glm::dot(p - c[0], glm::normalize(c[3] - c[0]))};
}

TEST(BoundingBox, IsARectangleThatHoldsTheArcTightly)
{
    const double startAngles[] = {0, 30, 200};
    const double sweeps[] = {5, 45, 90, 135, 179, 180, 181, 200, 270, 300, 359, 360};
    for (double startAngle : startAngles) {
        for (double sweep : sweeps) {
            SCOPED_TRACE(testing::Message() << "start " << startAngle << " sweep " << sweep);
            const CircleArc arc = arcAt(startAngle, sweep);
            const Corners c = arc.getBoundingBox();
            // joined 0-1-2-3 the corners outline a rectangle, not a bow tie
            const glm::dvec3 u = c[1] - c[0];
            const glm::dvec3 v = c[3] - c[0];
            EXPECT_NEAR(glm::dot(u, v), 0.0, 1e-4);
            EXPECT_NEAR(glm::length(c[2] - c[1] - v), 0.0, 1e-4);

            glm::dvec2 lo(1e9), hi(-1e9);
            for (int i = 0; i <= 2000; ++i) {
                const glm::dvec2 st = rectangleCoordinates(c, arc.getPoint(sweep * double(i) / 2000));
                lo = glm::min(lo, st);
                hi = glm::max(hi, st);
            }
            const glm::dvec2 size(glm::length(u), glm::length(v));
            EXPECT_GT(lo.x, -1e-5);
            EXPECT_GT(lo.y, -1e-5);
            EXPECT_LT(hi.x, size.x + 1e-5);
            EXPECT_LT(hi.y, size.y + 1e-5);
            // tight: the arc reaches every side
            EXPECT_LT(lo.x, 1e-4);
            EXPECT_LT(lo.y, 1e-4);
            EXPECT_GT(hi.x, size.x - 1e-4);
            EXPECT_GT(hi.y, size.y - 1e-4);
        }
    }
}

// The arc's points as drawn, as many as the segments' ends and a dense sampling give.
std::vector<glm::dvec3> drawnPoints(const CircleArc& arc)
{
    std::vector<glm::dvec3> points;
    for (const Line& line : tessellateArc(arc)) {
        points.emplace_back(line.start);
        points.emplace_back(line.end);
    }
    const double sweep = std::clamp(arc.sweepAngle, -360.0, 360.0);
    for (int i = 0; i <= 720; ++i)
        points.emplace_back(arc.getPoint(sweep * static_cast<double>(i) / 720.0));
    return points;
}

// Smallest area of a rectangle holding the samples of an arc of at most a full turn, in its
// plane: their outline, in order and closed by the chord, is convex, and the smallest rectangle
// around a convex polygon has a side on one of its edges.
double minimumArea(const CircleArc& arc)
{
    const glm::dvec3 u = glm::dvec3(arc.startDir);
    const glm::dvec3 v = glm::cross(glm::dvec3(arc.normal), u);
    const double sweep = std::clamp(arc.sweepAngle, -360.0, 360.0);
    std::vector<glm::dvec2> outline;
    for (int i = 0; i <= 720; ++i) {
        const glm::dvec3 p = glm::dvec3(arc.getPoint(sweep * static_cast<double>(i) / 720.0)) -
                             glm::dvec3(arc.center);
        outline.emplace_back(glm::dot(p, u), glm::dot(p, v));
    }
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::dvec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        if (glm::length(edge) < 1e-9)
            continue;
        const glm::dvec2 along = glm::normalize(edge), across(-along.y, along.x);
        glm::dvec2 lo(std::numeric_limits<double>::infinity()), hi(-lo);
        for (const glm::dvec2& p : outline) {
            const glm::dvec2 st(glm::dot(p, along), glm::dot(p, across));
            lo = glm::min(lo, st);
            hi = glm::max(hi, st);
        }
        best = std::min(best, (hi.x - lo.x) * (hi.y - lo.y));
    }
    return best;
}

TEST(BoundingBox, AnyFiniteArcAnywhereGetsTheSmallestRectangleThatHoldsWhatIsDrawn)
{
    std::mt19937 rng(20261231);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int n = 0; n < 150; ++n) {
        const double sweep = 1000.0 * unit(rng);
        const double radius = (n % 2 == 0 ? 1.0 : -1.0) * (0.1 + 10.0 * std::abs(unit(rng)));
        // up to survey coordinates and beyond: the centre's size must not round the rectangle
        const double reach = n < 50 ? 100.0 : n < 100 ? 1e4 : 1e7;
        const glm::dvec3 center(reach * unit(rng), reach * unit(rng), reach * unit(rng));
        const glm::dvec3 normal = glm::normalize(glm::dvec3(unit(rng), unit(rng), unit(rng)));
        const glm::dvec3 startDir = glm::cross(normal, glm::dvec3(unit(rng), unit(rng), unit(rng)));
        const CircleArc arc(center, startDir, normal, radius, sweep);
        SCOPED_TRACE(testing::Message() << "arc " << n << " sweep " << sweep << " radius " << radius);

        // rounding grows with the coordinates' size: a few units in the last place of either
        const double tolerance = 1e-12 * (glm::length(center) + std::abs(radius));
        const Corners c = arc.getBoundingBox();
        const glm::dvec3 c0(c[0]), side(glm::dvec3(c[1]) - c0), up(glm::dvec3(c[3]) - c0);
        ASSERT_NEAR(glm::length(glm::dvec3(c[2]) - glm::dvec3(c[1]) - up), 0.0, tolerance);
        ASSERT_NEAR(glm::dot(glm::normalize(side), glm::normalize(up)), 0.0, 1e-3);
        for (const glm::dvec3& corner : c)
            ASSERT_NEAR(glm::dot(glm::dvec3(corner - center), glm::dvec3(arc.normal)), 0.0, tolerance);

        // measure across the sides from the long one: the short one of a flat rectangle is
        // the difference of two nearby floats and has a poor direction of its own
        const bool sideIsLonger = glm::length(side) >= glm::length(up);
        const glm::dvec3 longDir = glm::normalize(sideIsLonger ? side : up);
        glm::dvec3 acrossDir = glm::normalize(glm::cross(glm::dvec3(arc.normal), longDir));
        if (glm::dot(acrossDir, sideIsLonger ? up : side) < 0.0)
            acrossDir = -acrossDir;
        const glm::dvec3 sideDir = sideIsLonger ? longDir : acrossDir;
        const glm::dvec3 upDir = sideIsLonger ? acrossDir : longDir;
        const double width = glm::dot(side, sideDir), height = glm::dot(up, upDir);
        glm::dvec2 lo(1e30), hi(-1e30);
        for (const glm::dvec3& p : drawnPoints(arc)) {
            const glm::dvec2 st(glm::dot(p - c0, sideDir), glm::dot(p - c0, upDir));
            lo = glm::min(lo, st);
            hi = glm::max(hi, st);
        }
        // holds every drawn point, and touches the arc on all four sides
        EXPECT_GT(lo.x, -tolerance);
        EXPECT_GT(lo.y, -tolerance);
        EXPECT_LT(hi.x, width + tolerance);
        EXPECT_LT(hi.y, height + tolerance);
        const double touch = tolerance + 1e-4 * std::abs(radius);
        EXPECT_LT(lo.x, touch);
        EXPECT_LT(lo.y, touch);
        EXPECT_GT(hi.x, width - touch);
        EXPECT_GT(hi.y, height - touch);
        EXPECT_NEAR(width * height, minimumArea(arc), 1e-3 * width * height + 4 * tolerance * (width + height));
    }
}

TEST(BoundingBox, HalfSweepReachesExactlyOneRadius)
{
    const Corners c = arcAt(0, 180).getBoundingBox();
    // the sines and cosines of multiples of 90 degrees are exact, and so is the rectangle
    EXPECT_EQ(c[0], glm::dvec3(-3, 0, 0));
    EXPECT_EQ(c[1], glm::dvec3(3, 0, 0));
    EXPECT_EQ(c[2], glm::dvec3(3, 3, 0));
    EXPECT_EQ(c[3], glm::dvec3(-3, 3, 0));
    EXPECT_EQ(c[0], arcAt(0, 180).getEndPoint());
}

TEST(BoundingBox, ZeroRadiusCollapsesOntoTheCentre)
{
    const CircleArc arc({1, 2, 3}, {1, 0, 0}, {0, 0, 1}, 0.0, 90.0);
    for (const glm::dvec3& corner : arc.getBoundingBox())
        EXPECT_EQ(corner, glm::dvec3(1, 2, 3));
    const CircleArc full({1, 2, 3}, {1, 0, 0}, {0, 0, 1}, 0.0, 360.0);
    for (const glm::dvec3& corner : full.getBoundingBox())
        EXPECT_EQ(corner, glm::dvec3(1, 2, 3));
}

TEST(CircleArc, PointsRunCounterClockwiseAboutTheNormal)
{
    const CircleArc arc({1, 1, 0}, {1, 0, 0}, {0, 0, 1}, 2.0, 90.0);
    EXPECT_EQ(arc.getStartPoint(), glm::dvec3(3, 1, 0));
    EXPECT_EQ(arc.getEndPoint(), glm::dvec3(1, 3, 0));
    EXPECT_EQ(arc.getPoint(-90.0), glm::dvec3(1, -1, 0));
    EXPECT_EQ(arc.getPoint(360.0 * 1e6 + 180.0), glm::dvec3(-1, 1, 0));
    EXPECT_DOUBLE_EQ(arc.getSweepRadians(), 1.5707963267948966);
    EXPECT_NEAR(arc.getPoint(30.0).y, 2.0, 1e-15);
}

} // namespace
