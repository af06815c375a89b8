#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/ArcTessellation.h"

namespace {

CircleArc startupArc(double sweep, double radius = 3.0)
{
    return CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, radius, sweep);
}

int countFor(float sweepDegrees) { return arcSegmentCount(glm::radians(sweepDegrees)); }

TEST(ArcTessellation, CountsTruncateThroughRadians)
{
    const struct { float sweep; int count; } rows[] = {
        {0, 0},    {0.5, 0}, {1, 0},     {1.5, 1},     {2, 1},     {10, 9},
        {45, 45},  {90, 90},  {180, 180}, {270, 270},    {359.5, 359}, {360, 360},
        {-1, 0},   {-360, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(countFor(row.sweep), row.count) << "sweep " << row.sweep;
}

TEST(ArcTessellation, OneHundredFiftySevenWholeDegreesLoseASegment)
{
    int shortBy1 = 0;
    for (int degrees = 0; degrees <= 360; ++degrees) {
        const int count = countFor(static_cast<float>(degrees));
        ASSERT_TRUE(count == degrees || count == degrees - 1) << degrees;
        shortBy1 += count == degrees - 1;
    }
    EXPECT_EQ(shortBy1, 157);
    for (int degrees : {1, 2, 4, 5, 10, 91, 100})
        EXPECT_EQ(countFor(static_cast<float>(degrees)), degrees - 1) << degrees;
}

TEST(ArcTessellation, EveryNonZeroFiniteSweepGetsSegmentsAndLapsCostOneCircle)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct { double sweep; double radius; int count; } rows[] = {
        {0, 3, 0},         {0.5, 3, 1},      {1, 3, 1},          {1.5, 3, 1},
        {-0.5, 3, 1},     {-1, 3, 1},        {-10, 3, 9},        {-90, 3, 90},
        {-360, 3, 360},    {360, 3, 360},     {400, 3, 360},      {-720, 3, 360},
        {1e30, 3, 360},   {-1e30, 3, 360},  {90, -3, 90},       {90, 0, 90},
        {nan, 3, 0},       {inf, 3, 0},       {-inf, 3, 0},       {90, nan, 0},
        {90, inf, 0},
    };
    for (const auto& row : rows) {
        const CircleArc arc = startupArc(row.sweep, row.radius);
        EXPECT_EQ(arcSegmentCount(arc), row.count) << "sweep " << row.sweep << " radius " << row.radius;
        EXPECT_EQ(tessellateArc(arc).size(), static_cast<std::size_t>(row.count)) << row.sweep;
    }
    const CircleArc noPlane({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, 3.0, 90.0);
    EXPECT_TRUE(tessellateArc(noPlane).empty());
}

TEST(ArcTessellation, LappingSweepsDrawTheCircleOnceFromTheStartPoint)
{
    for (double sweep : {400.0, 1e30, -720.0}) {
        SCOPED_TRACE(sweep);
        const CircleArc arc = startupArc(sweep);
        const std::vector<Line> lines = tessellateArc(arc);
        ASSERT_EQ(lines.size(), 360u);
        EXPECT_EQ(lines.front().start, arc.getStartPoint());
        EXPECT_EQ(lines.back().end, lines.front().start);
        for (std::size_t i = 1; i < lines.size(); ++i)
            ASSERT_EQ(lines[i].start, lines[i - 1].end) << i;
    }
}

TEST(ArcTessellation, NegativeSweepRunsClockwiseAsTheMirrorOfThePositive)
{
    const std::vector<Line> ccw = tessellateArc(startupArc(123.4));
    const std::vector<Line> cw = tessellateArc(startupArc(-123.4));
    ASSERT_EQ(cw.size(), ccw.size());
    for (std::size_t i = 0; i < cw.size(); ++i) {
        EXPECT_DOUBLE_EQ(cw[i].end.x, ccw[i].end.x) << i;
        EXPECT_DOUBLE_EQ(cw[i].end.y, -ccw[i].end.y) << i;
    }
    EXPECT_LT(cw[0].end.y, 0.0);
}

TEST(ArcTessellation, SweepOfADegreeOrLessIsOneSegmentFromStartToEnd)
{
    for (double sweep : {0.5, 1.0, -0.25}) {
        const CircleArc arc = startupArc(sweep);
        const std::vector<Line> lines = tessellateArc(arc);
        ASSERT_EQ(lines.size(), 1u) << sweep;
        EXPECT_EQ(lines[0].start, arc.getStartPoint());
        EXPECT_EQ(lines[0].end, arc.getEndPoint()) << sweep;
    }
}

TEST(ArcTessellation, DegenerateInputYieldsNoSegments)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(tessellateArc(startupArc(0)).empty());
    EXPECT_TRUE(tessellateArc(startupArc(nan)).empty());
    EXPECT_TRUE(tessellateArc(startupArc(inf)).empty());
    EXPECT_TRUE(tessellateArc(startupArc(90, nan)).empty());
    EXPECT_TRUE(tessellateArc(startupArc(90, inf)).empty());
    EXPECT_TRUE(tessellateArc(CircleArc({inf, 0, 0}, {1, 0, 0}, {0, 0, 1}, 3, 90)).empty());
}

TEST(ArcTessellation, EveryVertexLiesOnTheCircleAtEvenStepsWhereverTheArcIs)
{
    for (double sweep : {1.5, 10.0, 90.0, 123.4, -359.5, 360.0}) {
        for (const glm::dvec3 center : {glm::dvec3(0.5, -1, 2), glm::dvec3(500000, 4000000, 0)}) {
            const CircleArc arc(center, {std::cos(0.3), std::sin(0.3), 0}, {0, 0, 1}, 2.5, sweep);
            const std::vector<Line> lines = tessellateArc(arc);
            const double step = glm::radians(std::clamp(sweep, -360.0, 360.0)) / static_cast<double>(lines.size());
            const glm::dvec3 v = glm::cross(arc.normal, arc.startDir);
            // a vertex is no better than the centre's last place
            const double tolerance = 1e-15 * (glm::length(center) + 2.5);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "sweep " << sweep << " centre x " << center.x << " segment " << i);
                const glm::dvec3 offset = lines[i].start - center;
                ASSERT_NEAR(glm::length(offset), 2.5, tolerance);
                const double angle = std::atan2(glm::dot(offset, v), glm::dot(offset, arc.startDir));
                const double expected = std::remainder(static_cast<double>(i) * step, 2.0 * M_PI);
                ASSERT_NEAR(std::remainder(angle - expected, 2.0 * M_PI), 0.0, tolerance / 2.5);
                if (i > 0) {
                    ASSERT_EQ(lines[i].start, lines[i - 1].end);
                }
            }
            EXPECT_EQ(lines.back().end, std::abs(sweep) < 360.0 ? arc.getEndPoint() : arc.getStartPoint());
        }
    }
}

TEST(ArcTessellation, QuarterArcRunsFromStartToEnd)
{
    const std::vector<Line> lines = tessellateArc(startupArc(90));
    ASSERT_EQ(lines.size(), 90u);
    EXPECT_EQ(lines.front().start, glm::dvec3(3, 0, 0));
    EXPECT_NEAR(lines.front().end.x, 2.9995, 1e-4);
    EXPECT_NEAR(lines.front().end.y, 0.0524, 1e-4);
    EXPECT_EQ(lines.back().end, glm::dvec3(0, 3, 0));
}

TEST(ArcTessellation, SegmentsChainAndTheFullCircleCloses)
{
    const CircleArc arc({1, -2, 0.5}, {0, 1, 0}, {0, 0, 1}, 3.0, 360.0);
    const std::vector<Line> lines = tessellateArc(arc);
    ASSERT_EQ(lines.size(), 360u);
    EXPECT_EQ(lines.front().start, arc.center + arc.startDir * arc.radius);
    for (std::size_t i = 1; i < lines.size(); ++i)
        ASSERT_EQ(lines[i].start, lines[i - 1].end) << i;
    EXPECT_EQ(lines.back().end, lines.front().start);
}

TEST(ArcTessellation, TenDegreesMakeNineEqualSegments)
{
    const CircleArc arc = startupArc(10);
    const std::vector<Line> lines = tessellateArc(arc);
    ASSERT_EQ(lines.size(), 9u);
    const double chord = glm::length(lines[0].end - lines[0].start);
    for (const Line& line : lines)
        EXPECT_NEAR(glm::length(line.end - line.start), chord, 1e-5);
    EXPECT_EQ(lines.back().end, arc.getEndPoint());
}

TEST(ArcTessellation, ZeroRadiusCollapsesEverySegmentAndResultsRepeat)
{
    const std::vector<Line> lines = tessellateArc(startupArc(45, 0));
    ASSERT_EQ(lines.size(), 45u);
    for (const Line& line : lines) {
        EXPECT_EQ(line.start, glm::dvec3(0));
        EXPECT_EQ(line.end, glm::dvec3(0));
    }
    const std::vector<Line> again = tessellateArc(startupArc(123.4));
    const std::vector<Line> twice = tessellateArc(startupArc(123.4));
    ASSERT_EQ(again.size(), twice.size());
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_TRUE(again[i].start == twice[i].start && again[i].end == twice[i].end);
}

} // namespace
