// A helix climbs its whole rise in step with the angle over every turn, its box holds it, its
// ends and report are the real ones, and a rise of 0 leaves an arc exactly as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "geometry/ArcEnds.h"
#include "geometry/ArcReport.h"
#include "geometry/ArcTessellation.h"
#include "geometry/Helix.h"
#include "support/GlmExpect.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct HelixCase {
    const char* name;
    CircleArc arc;
    double rise;
    glm::dvec3 end;        // the helix's end
    glm::dvec3 endTangent; // which way it runs there, unit length
    int segments;
};

void PrintTo(const HelixCase& c, std::ostream* os) { *os << c.name; }

const double kClimb = 3.0 / (4 * kPi); // rise per radius of the two-turn helix
const HelixCase helixCases[] = {
    // two turns of radius 1 up 3: the end over the start, the tangent along Y and up
    {"twoTurnsUp", CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 720), 3, {1, 0, 3},
     glm::normalize(glm::dvec3(0, 1, kClimb)), 720},
    // clockwise about +Z and rising along it: the tangent turns down Y, still climbing
    {"clockwiseHalfUp", CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2, -180), 1, {-2, 0, 1},
     glm::normalize(glm::dvec3(0, 2, 1 / kPi)), 180},
    // a rise along a normal of -Z goes down the world
    {"downANormalOfMinusZ", CircleArc({5, 5, 5}, {0, 1, 0}, {0, 0, -1}, 1, 90), 2, {6, 5, 3},
     glm::normalize(glm::dvec3(0, -1, -2 / (kPi / 2))), 90},
    // past a full turn a flat arc only laps: its curve keeps one turn's segments
    {"flatLap", CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 720), 0, {1, 0, 0}, {0, 1, 0}, 360},
};

class HelixOf : public ::testing::TestWithParam<HelixCase> {};

TEST_P(HelixOf, EndsWhereTheToolDoesAndRunsThereAsItClimbs)
{
    const HelixCase& c = GetParam();
    expectNear(helixPoint(c.arc, c.rise, c.arc.sweepAngle), c.end, 1e-12);
    const std::optional<ArcEnds> ends = arcEnds(c.arc, glm::dvec3(0.0), c.rise);
    ASSERT_TRUE(ends.has_value());
    expectNear(glm::dvec3(ends->start), c.arc.getStartPoint());
    expectNear(glm::dvec3(ends->end), c.end);
    expectNear(glm::dvec3(ends->endTangent), c.endTangent);
    EXPECT_EQ(helixSegmentCount(c.arc, c.rise), c.segments);
}

TEST_P(HelixOf, ClimbsInStepWithTheAngleInsideItsBox)
{
    const HelixCase& c = GetParam();
    const auto corners = helixBoxCorners(c.arc, c.rise);
    glm::dvec3 lo = corners[0], hi = corners[0];
    for (const glm::dvec3& corner : corners) {
        lo = glm::min(lo, corner);
        hi = glm::max(hi, corner);
    }
    const double sweep = drawnSweepOf(c.arc, c.rise);
    for (int i = 0; i <= 64; ++i) {
        const double angle = sweep * i / 64;
        const glm::dvec3 p = helixPoint(c.arc, c.rise, angle);
        // its height over the plane is the rise's share of the sweep
        EXPECT_NEAR(glm::dot(p - c.arc.center, c.arc.normal), c.rise * angle / c.arc.sweepAngle, 1e-12) << i;
        expectNear(p - c.arc.normal * glm::dot(p - c.arc.center, c.arc.normal), c.arc.getPoint(angle), 1e-12);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(p[k], lo[k] - 1e-12) << i;
            EXPECT_LE(p[k], hi[k] + 1e-12) << i;
        }
    }
}

TEST_P(HelixOf, IsReportedWithItsRectangleInThePlaneAndItsRealEnd)
{
    const HelixCase& c = GetParam();
    const ArcReport flat = measureArc(c.arc);
    const ArcReport report = measureArc(c.arc, c.rise);
    EXPECT_EQ(report.rise, c.rise);
    EXPECT_EQ(report.corners, flat.corners);
    EXPECT_EQ(report.area, flat.area);
    EXPECT_EQ(report.startPoint, flat.startPoint);
    expectNear(report.endPoint, c.end, 1e-12);
    EXPECT_NEAR(report.chordLength, glm::length(c.end - report.startPoint), 1e-12);
    EXPECT_NEAR(report.arcLength, std::hypot(flat.arcLength, c.rise), 1e-12);
    EXPECT_EQ(report.segments, c.segments);
}

INSTANTIATE_TEST_SUITE_P(Helices, HelixOf, ::testing::ValuesIn(helixCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An arc that does not rise is reported bit for bit as before, its negative zeros kept.
TEST(Helix, ARiseOfZeroIsTheArcItself)
{
    // a negative radius leaves the start's offset -0 across the plane
    const CircleArc arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, -1, 90);
    EXPECT_TRUE(std::signbit(helixOffset(arc, 0.0, 0.0).z)) << "a -0 stays -0";
    const ArcReport report = measureArc(arc, 0.0);
    EXPECT_EQ(report.endPoint, arc.getEndPoint());
    EXPECT_EQ(report.arcLength, measureArc(arc).arcLength);
    EXPECT_EQ(helixSegmentCount(arc, 0.0), arcSegmentCount(arc));
    EXPECT_FALSE(arcEnds(CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 0), glm::dvec3(0.0), 5.0).has_value())
        << "a zero sweep has no ends, whatever its rise";
}

} // namespace
