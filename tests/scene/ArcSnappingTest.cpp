// A measuring click snaps to the key point of an arc nearest on screen within its reach, before
// any point of a curve, and keeps every digit of the arc's own points far from the origin.
#include <gtest/gtest.h>

#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "geometry/Helix.h"
#include "geometry/RulerFigures.h"
#include "scene/ArcSnapping.h"
#include "scene/Measuring.h"
#include "support/GlmExpect.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kReach = 8.0;

glm::dmat4 viewFrom(const glm::dvec3& eye, const glm::dvec3& target)
{
    return glm::perspective(glm::radians(45.0), double(kWidth) / kHeight, 0.05, 1000.0) *
           glm::lookAt(eye, target, glm::dvec3(0, 1, 0));
}

glm::dvec2 pixelOf(const glm::dmat4& view, const glm::dvec3& p)
{
    const glm::dvec4 clip = view * glm::dvec4(p, 1.0);
    return {(clip.x / clip.w + 1.0) * 0.5 * kWidth, (1.0 - clip.y / clip.w) * 0.5 * kHeight};
}

std::vector<ArcSphere> spheresOf(const std::vector<CircleArc>& arcs, const glm::dvec3& origin)
{
    std::vector<ArcSphere> spheres;
    for (const CircleArc& arc : arcs)
        spheres.push_back(sphereOf(arc, origin));
    return spheres;
}

const std::vector<CircleArc> kArcs = {
    // 0: a quarter from (2, 0) to (0, 2), its middle at 45 degrees
    CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2.0, 90.0),
    // 1: a half from (6, 0) to (4, 0) over (5, 1)
    CircleArc({5, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1.0, 180.0),
    // 2: a clockwise quarter that starts where 1 ends, at (4, 0), down to (3, -1)
    CircleArc({3, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1.0, -90.0),
    // 3: no sweep: it draws only its centre, (0, 5), and its one point (1, 5)
    CircleArc({0, 5, 0}, {1, 0, 0}, {0, 0, 1}, 1.0, 0.0),
};

struct SnapCase {
    const char* name;
    glm::dvec3 point; // a world point the cursor is at, moved on screen by offset pixels
    glm::dvec2 offset;
    std::optional<SnapKind> kind;
    int arc;
    glm::dvec3 snapped;
};

void PrintTo(const SnapCase& row, std::ostream* os) { *os << row.name; }

const double kRoot2 = 1.4142135623730951;
const SnapCase snapCases[] = {
    {"onTheStart", {2, 0, 0}, {0, 0}, SnapKind::Start, 0, {2, 0, 0}},
    {"nearTheEndWithinReach", {0, 2, 0}, {5, 3}, SnapKind::End, 0, {0, 2, 0}},
    {"theMiddleIsHalfTheSweep", {kRoot2, kRoot2, 0}, {-2, 1}, SnapKind::Middle, 0, {kRoot2, kRoot2, 0}},
    {"theCentreWithinTheArc", {0, 0, 0}, {3, -3}, SnapKind::Centre, 0, {0, 0, 0}},
    // on the curve, a quarter of the way along, with no key point within reach: the curve's
    // point under the cursor itself
    {"theCurveAwayFromKeyPoints", {2 * 0.9238795325112867, 2 * 0.3826834323650898, 0}, {0, 0}, SnapKind::Curve, 0,
     {2 * 0.9238795325112867, 2 * 0.3826834323650898, 0}},
    // seven pixels along the curve from the middle: on the curve, but the middle is within reach
    {"aKeyPointWinsOverANearerCurve", {kRoot2, kRoot2, 0}, {-5, -5}, SnapKind::Middle, 0, {kRoot2, kRoot2, 0}},
    {"theNearerOfTwoKeyPoints", {5, 1, 0}, {0, 3}, SnapKind::Middle, 1, {5, 1, 0}},
    // where one arc ends and the next starts, the tie goes to the start
    {"aSharedPointIsTheLaterArcsStart", {4, 0, 0}, {1, 1}, SnapKind::Start, 2, {4, 0, 0}},
    {"noSweepStillHasItsCentre", {0, 5, 0}, {0, 2}, SnapKind::Centre, 3, {0, 5, 0}},
    {"noSweepItsPointIsItsStart", {1, 5, 0}, {0, 0}, SnapKind::Start, 3, {1, 5, 0}},
    {"pastTheReach", {0, 2, 0}, {0, -9}, std::nullopt, -1, {}},
    {"emptySpace", {2, 3.5, 0}, {0, 0}, std::nullopt, -1, {}},
};

class SnapToArcs : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapToArcs, TakesTheNearestKeyPointBeforeTheCurve)
{
    const SnapCase& row = GetParam();
    const glm::dmat4 view = viewFrom({2, 1, 20}, {2, 1, 0});
    const glm::dvec2 at = pixelOf(view, row.point) + row.offset;
    const std::optional<ArcSnap> snap =
        snapToArcs(kArcs, spheresOf(kArcs, {1, 1, 0}), {1, 1, 0}, view, kWidth, kHeight, at.x, at.y, kReach);
    ASSERT_EQ(snap.has_value(), row.kind.has_value());
    if (!snap)
        return;
    EXPECT_EQ(snap->kind, *row.kind);
    EXPECT_EQ(snap->arc, row.arc);
    expectNear(snap->point, row.snapped, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cursors, SnapToArcs, ::testing::ValuesIn(snapCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A point of the curve lies on its circle, where the cursor's line of sight meets it, however the
// circle is seen: from an angle, its picture is an ellipse.
TEST(SnapToArcs, ACurvePointLiesOnTheCircleUnderTheCursor)
{
    const std::vector<CircleArc> arcs = {CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 3.0, 270.0)};
    const glm::dmat4 view = viewFrom({4, -6, 5}, {0, 0, 0});
    for (double degrees : {20.0, 100.0, 200.0, 250.0}) {
        const glm::dvec3 on = arcs[0].getPoint(degrees);
        const glm::dvec2 at = pixelOf(view, on);
        const std::optional<ArcSnap> snap =
            snapToArcs(arcs, spheresOf(arcs, {0, 0, 0}), {0, 0, 0}, view, kWidth, kHeight, at.x, at.y, kReach);
        ASSERT_TRUE(snap) << degrees;
        EXPECT_EQ(snap->kind, SnapKind::Curve) << degrees;
        EXPECT_NEAR(glm::length(snap->point - arcs[0].center), 3.0, 1e-12) << degrees;
        EXPECT_LT(glm::length(pixelOf(view, snap->point) - at), 1e-6) << degrees;
    }
}

// A helix snaps to its real end and middle, and its curve's points lie on the helix: two turns
// of radius 2 climbing 4, seen from the side.
TEST(SnapToArcs, AHelixSnapsToItsRealEndAndItsClimbingCurve)
{
    const std::vector<CircleArc> arcs = {CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2.0, 720.0)};
    const std::vector<double> rises = {4.0};
    const std::vector<ArcSphere> spheres = {sphereOf(arcs[0], {0, 0, 0}, 4.0)};
    const glm::dmat4 view = glm::perspective(glm::radians(45.0), double(kWidth) / kHeight, 0.05, 1000.0) *
                            glm::lookAt(glm::dvec3(3, -15, 6), glm::dvec3(0, 0, 2), glm::dvec3(0, 0, 1));
    const auto snapAt = [&](const glm::dvec3& p) {
        const glm::dvec2 at = pixelOf(view, p);
        return snapToArcs(arcs, spheres, {0, 0, 0}, view, kWidth, kHeight, at.x, at.y, kReach, rises);
    };
    const std::optional<ArcSnap> end = snapAt({2, 0, 4});
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, SnapKind::End);
    expectNear(end->point, {2, 0, 4}, 1e-12);
    const std::optional<ArcSnap> middle = snapAt({2, 0, 2});
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->kind, SnapKind::Middle);
    expectNear(middle->point, {2, 0, 2}, 1e-12);
    const glm::dvec3 onCurve = helixPoint(arcs[0], 4.0, 250.0);
    const std::optional<ArcSnap> curve = snapAt(onCurve);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->kind, SnapKind::Curve);
    expectNear(curve->point, onCurve, 1e-6);
}

// At survey coordinates a float keeps a quarter of a unit: the snapped points are the arc's own
// doubles, and their distance keeps every digit of their difference.
TEST(SnapToArcs, KeepsEveryDigitAtSurveyCoordinates)
{
    const glm::dvec3 centre(500000.3, 4000000.7, 0.0);
    const std::vector<CircleArc> arcs = {CircleArc(centre, {1, 0, 0}, {0, 0, 1}, 1.1, 180.0)};
    const glm::dmat4 view = viewFrom(centre + glm::dvec3(0, 0, 4), centre);
    const auto snapAt = [&](const glm::dvec3& p) {
        const glm::dvec2 at = glm::floor(pixelOf(view, p)) + 0.5;
        return snapToArcs(arcs, spheresOf(arcs, centre), centre, view, kWidth, kHeight, at.x, at.y, kReach);
    };
    const std::optional<ArcSnap> start = snapAt(arcs[0].getStartPoint());
    const std::optional<ArcSnap> end = snapAt(arcs[0].getEndPoint());
    ASSERT_TRUE(start && end);
    EXPECT_EQ(start->kind, SnapKind::Start);
    EXPECT_EQ(end->kind, SnapKind::End);
    EXPECT_EQ(start->point, arcs[0].getStartPoint());
    EXPECT_EQ(end->point, arcs[0].getEndPoint());
    const RulerFigures figures = measureRuler({start->point, end->point});
    ASSERT_EQ(figures.legs.size(), 1u);
    // (500000.3 + 1.1) - (500000.3 - 1.1) in doubles, not the 2.2 of exact arithmetic
    EXPECT_EQ(figures.legs[0].length, 2.199999999953434);
    const std::optional<ArcSnap> top = snapAt(arcs[0].getPoint(60.0));
    ASSERT_TRUE(top);
    EXPECT_EQ(top->kind, SnapKind::Curve);
    EXPECT_NEAR(glm::length(top->point - centre), 1.1, 1e-9);
}

TEST(Measuring, AFourthPointStartsAnewAndEscapeClearsThenLeaves)
{
    Measuring measuring;
    EXPECT_FALSE(escapeMeasuring(measuring)) << "off: Escape is not the mode's";
    setMeasuring(measuring, true);
    for (int i = 0; i < 4; ++i)
        addRulerPoint(measuring, {SnapKind::Start, glm::dvec3(i, 0, 0), 0});
    ASSERT_EQ(measuring.points.size(), 1u);
    EXPECT_EQ(measuring.points[0].point, glm::dvec3(3, 0, 0));
    EXPECT_TRUE(escapeMeasuring(measuring));
    EXPECT_TRUE(measuring.on);
    EXPECT_TRUE(measuring.points.empty());
    EXPECT_TRUE(escapeMeasuring(measuring));
    EXPECT_FALSE(measuring.on);
    EXPECT_FALSE(escapeMeasuring(measuring));
    // leaving by M or the switch drops the ruler, so that it does not come back with the mode
    setMeasuring(measuring, true);
    addRulerPoint(measuring, {SnapKind::End, glm::dvec3(1, 0, 0), 0});
    setMeasuring(measuring, false);
    setMeasuring(measuring, true);
    EXPECT_TRUE(measuring.points.empty());
}

} // namespace
