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

TEST(ArcTessellation, CountIsBoundedAndDefinedForAnySweep)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(countFor(36000.0f), kMaxArcSegments);
    EXPECT_EQ(countFor(1e9f), kMaxArcSegments);
    EXPECT_EQ(countFor(1e30f), kMaxArcSegments);
    EXPECT_EQ(arcSegmentCount(inf), 0);
    EXPECT_EQ(arcSegmentCount(-inf), 0);
    EXPECT_EQ(arcSegmentCount(nan), 0);
    EXPECT_EQ(countFor(-1e30f), 0);
}

TEST(ArcTessellation, HugeSweepsStillSpanTheWholeSweep)
{
    const std::vector<Line> lines = tessellateArc(startupArc(1e9f));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kMaxArcSegments));
    for (const Line& line : lines) {
        ASSERT_NEAR(glm::length(line.start), 3.0f, 1e-4f);
        ASSERT_NEAR(glm::length(line.end), 3.0f, 1e-4f);
    }
}

TEST(ArcTessellation, DegenerateInputYieldsNoSegments)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(tessellateArc(startupArc(0)).empty());
    EXPECT_TRUE(tessellateArc(startupArc(1)).empty());
    EXPECT_TRUE(tessellateArc(startupArc(-90)).empty());
    EXPECT_TRUE(tessellateArc(startupArc(nan)).empty());
    EXPECT_TRUE(tessellateArc(startupArc(inf)).empty());
    EXPECT_TRUE(tessellateArc(startupArc(90, nan)).empty());
    EXPECT_TRUE(tessellateArc(startupArc(90, inf)).empty());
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
    for (float sweep : {1.5f, 10.0f, 90.0f, 123.4f, 359.5f, 360.0f, 3600.0f, 1e9f}) {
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
