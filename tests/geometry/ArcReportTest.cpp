#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/ArcReport.h"
#include "support/GlmExpect.h"

namespace {

TEST(ArcReport, MeasuresTheRectangleTheEndsAndTheLengths)
{
    const struct {
        const char* name;
        float radius, sweep;
        float width, height, chord, length;
        glm::dvec3 end;
        int segments;
    } rows[] = {
        {"full", 3, 360, 6, 6, 0, 6 * 3.14159265f, {3, 0, 0}, 360},
        {"half", 3, 180, 6, 3, 6, 3 * 3.14159265f, {-3, 0, 0}, 180},
        {"quarter", 2, 90, 2 * 1.41421356f, 2 - 1.41421356f, 2 * 1.41421356f, 3.14159265f, {0, 2, 0}, 90},
        {"clockwiseQuarter", 2, -90, 2 * 1.41421356f, 2 - 1.41421356f, 2 * 1.41421356f, 3.14159265f, {0, -2, 0}, 90},
        {"negativeRadius", -2, 90, 2 * 1.41421356f, 2 - 1.41421356f, 2 * 1.41421356f, 3.14159265f, {0, -2, 0}, 90},
        {"lapping", 1, 450, 2, 2, 1.41421356f, 2.5f * 3.14159265f, {0, 1, 0}, 360},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ArcReport report = measureArc(CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, row.radius, row.sweep));
        EXPECT_NEAR(report.width, row.width, 1e-5f);
        EXPECT_NEAR(report.height, row.height, 1e-5f);
        EXPECT_NEAR(report.area, row.width * row.height, 1e-4f);
        EXPECT_NEAR(report.chordLength, row.chord, 1e-5f);
        EXPECT_NEAR(report.arcLength, row.length, 1e-5f);
        expectNear(report.startPoint, {row.radius, 0, 0});
        expectNear(report.endPoint, row.end);
        EXPECT_EQ(report.segments, row.segments);
        EXPECT_EQ(report.corners, report.arc.getBoundingBox());
    }
}

TEST(ArcReport, NonFiniteArcHasNoPointsAndNoSegments)
{
    const ArcReport report = measureArc(
        CircleArc({1, 2, 3}, {1, 0, 0}, {0, 0, 1}, std::numeric_limits<float>::infinity(), 90));
    EXPECT_TRUE(std::isnan(report.startPoint.x));
    EXPECT_TRUE(std::isnan(report.chordLength));
    EXPECT_EQ(report.segments, 0);
    EXPECT_TRUE(std::isnan(report.area));
}

} // namespace
