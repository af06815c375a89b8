#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/ArcTessellation.h"

namespace {

CircleArc startupArc(float sweep, float radius = 3.0f)
{
    return CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, radius, sweep);
}

int countFor(float sweepDegrees) { return arcSegmentCount(glm::radians(sweepDegrees)); }

TEST(ArcTessellation, CountsTruncateThroughRadians)
{
    const struct { float sweep; int count; } rows[] = {
        {0, 0},    {0.5f, 0}, {1, 0},     {1.5f, 1},     {2, 1},     {10, 9},
        {45, 45},  {90, 90},  {180, 180}, {270, 270},    {359.5f, 359}, {360, 360},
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
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct { float sweep; float radius; int count; } rows[] = {
        {0, 3, 0},         {0.5f, 3, 1},      {1, 3, 1},          {1.5f, 3, 1},
        {-0.5f, 3, 1},     {-1, 3, 1},        {-10, 3, 9},        {-90, 3, 90},
        {-360, 3, 360},    {360, 3, 360},     {400, 3, 360},      {-720, 3, 360},
        {1e30f, 3, 360},   {-1e30f, 3, 360},  {90, -3, 90},       {90, 0, 90},
        {nan, 3, 0},       {inf, 3, 0},       {-inf, 3, 0},       {90, nan, 0},
        {90, inf, 0},
    };
    for (const auto& row : rows) {
        const CircleArc arc = startupArc(row.sweep, row.radius);
        EXPECT_EQ(arcSegmentCount(arc), row.count) << "sweep " << row.sweep << " radius " << row.radius;
        EXPECT_EQ(tessellateArc(arc).size(), static_cast<std::size_t>(row.count)) << row.sweep;
    }
    const CircleArc noPlane({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, 3.0f, 90.0f);
    EXPECT_TRUE(tessellateArc(noPlane).empty());
}

TEST(ArcTessellation, LappingSweepsDrawTheCircleOnceFromTheStartPoint)
{
    for (float sweep : {400.0f, 1e30f, -720.0f}) {
        SCOPED_TRACE(sweep);
        const CircleArc arc = startupArc(sweep);
        const std::vector<Line> lines = tessellateArc(arc);
        ASSERT_EQ(lines.size(), 360u);
        EXPECT_EQ(lines.front().start, arc.getStartPoint());
        EXPECT_LT(glm::length(lines.back().end - lines.front().start), 1e-5f);
        for (std::size_t i = 1; i < lines.size(); ++i)
            ASSERT_LT(glm::length(lines[i].start - lines[i - 1].end), 1e-5f) << i;
    }
}

TEST(ArcTessellation, NegativeSweepRunsClockwiseAsTheMirrorOfThePositive)
{
    const std::vector<Line> ccw = tessellateArc(startupArc(123.4f));
    const std::vector<Line> cw = tessellateArc(startupArc(-123.4f));
    ASSERT_EQ(cw.size(), ccw.size());
    for (std::size_t i = 0; i < cw.size(); ++i) {
        EXPECT_FLOAT_EQ(cw[i].end.x, ccw[i].end.x) << i;
        EXPECT_FLOAT_EQ(cw[i].end.y, -ccw[i].end.y) << i;
    }
    EXPECT_LT(cw[0].end.y, 0.0f);
}

TEST(ArcTessellation, SweepOfADegreeOrLessIsOneSegmentFromStartToEnd)
{
    for (float sweep : {0.5f, 1.0f, -0.25f}) {
        const CircleArc arc = startupArc(sweep);
        const std::vector<Line> lines = tessellateArc(arc);
        ASSERT_EQ(lines.size(), 1u) << sweep;
        EXPECT_EQ(lines[0].start, arc.getStartPoint());
        EXPECT_LT(glm::length(lines[0].end - arc.getEndPoint()), 1e-6f) << sweep;
    }
}

TEST(ArcTessellation, DegenerateInputYieldsNoSegments)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(tessellateArc(startupArc(0)).empty());
    EXPECT_TRUE(tessellateArc(startupArc(nan)).empty());
    EXPECT_TRUE(tessellateArc(startupArc(inf)).empty());
    EXPECT_TRUE(tessellateArc(startupArc(90, nan)).empty());
    EXPECT_TRUE(tessellateArc(startupArc(90, inf)).empty());
    EXPECT_TRUE(tessellateArc(CircleArc({inf, 0, 0}, {1, 0, 0}, {0, 0, 1}, 3, 90)).empty());
}

// The segments exactly as the direct formula gives them, every angle through its own trig.
std::vector<Line> referenceTessellation(const CircleArc& arc)
{
    std::vector<Line> lines;
    const int count = arcSegmentCount(arc.getSweepRadians());
    const float step = arc.getSweepRadians() / static_cast<float>(count);
    const auto offset = [&](float angle) {
        const glm::vec3 baseY = glm::cross(arc.normal, arc.startDir);
        return (std::cos(angle) * arc.startDir + std::sin(angle) * baseY) * arc.radius;
    };
    for (int i = 0; i < count; ++i) {
        const float a0 = static_cast<float>(i) * step;
        const float a1 = a0 + step;
        lines.emplace_back(arc.center + offset(a0), arc.center + offset(a1));
    }
    return lines;
}

TEST(ArcTessellation, MatchesTheDirectFormulaToTheLastBit)
{
    for (float sweep : {1.5f, 10.0f, 90.0f, 123.4f, 359.5f, 360.0f}) {
        for (float startAngle : {0.0f, 30.0f, 271.0f}) {
            const float a = glm::radians(startAngle);
            const CircleArc arc({0.5f, -1, 2}, {std::cos(a), std::sin(a), 0}, {0, 0, 1}, 2.5f, sweep);
            const std::vector<Line> lines = tessellateArc(arc);
            const std::vector<Line> expected = referenceTessellation(arc);
            ASSERT_EQ(lines.size(), expected.size());
            for (std::size_t i = 0; i < lines.size(); ++i)
                ASSERT_TRUE(lines[i].start == expected[i].start && lines[i].end == expected[i].end)
                    << "sweep " << sweep << " start " << startAngle << " segment " << i;
        }
    }
}

TEST(ArcTessellation, QuarterArcRunsFromStartToEnd)
{
    const std::vector<Line> lines = tessellateArc(startupArc(90));
    ASSERT_EQ(lines.size(), 90u);
    EXPECT_EQ(lines.front().start, glm::vec3(3, 0, 0));
    EXPECT_NEAR(lines.front().end.x, 2.9995f, 1e-4f);
    EXPECT_NEAR(lines.front().end.y, 0.0524f, 1e-4f);
    EXPECT_NEAR(lines.back().end.x, 0.0f, 1e-5f);
    EXPECT_NEAR(lines.back().end.y, 3.0f, 1e-5f);
}

TEST(ArcTessellation, SegmentsChainAndTheFullCircleCloses)
{
    const CircleArc arc({1, -2, 0.5f}, {0, 1, 0}, {0, 0, 1}, 3.0f, 360.0f);
    const std::vector<Line> lines = tessellateArc(arc);
    ASSERT_EQ(lines.size(), 360u);
    EXPECT_EQ(lines.front().start, arc.center + arc.startDir * arc.radius);
    for (std::size_t i = 1; i < lines.size(); ++i)
        ASSERT_LT(glm::length(lines[i].start - lines[i - 1].end), 1e-5f) << i;
    EXPECT_LT(glm::length(lines.back().end - lines.front().start), 1e-5f);
}

TEST(ArcTessellation, TenDegreesMakeNineEqualSegments)
{
    const CircleArc arc = startupArc(10);
    const std::vector<Line> lines = tessellateArc(arc);
    ASSERT_EQ(lines.size(), 9u);
    const float chord = glm::length(lines[0].end - lines[0].start);
    for (const Line& line : lines)
        EXPECT_NEAR(glm::length(line.end - line.start), chord, 1e-5f);
    EXPECT_LT(glm::length(lines.back().end - arc.getEndPoint()), 1e-5f);
}

TEST(ArcTessellation, ZeroRadiusCollapsesEverySegmentAndResultsRepeat)
{
    const std::vector<Line> lines = tessellateArc(startupArc(45, 0));
    ASSERT_EQ(lines.size(), 45u);
    for (const Line& line : lines) {
        EXPECT_EQ(line.start, glm::vec3(0));
        EXPECT_EQ(line.end, glm::vec3(0));
    }
    const std::vector<Line> again = tessellateArc(startupArc(123.4f));
    const std::vector<Line> twice = tessellateArc(startupArc(123.4f));
    ASSERT_EQ(again.size(), twice.size());
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_TRUE(again[i].start == twice[i].start && again[i].end == twice[i].end);
}

} // namespace
