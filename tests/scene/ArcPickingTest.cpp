// A click picks the arc whose drawn curve passes nearest, within the pixels allowed; the arcs
// ruled out by their bounding spheres are never ones that would have been picked.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "geometry/ArcTessellation.h"
#include "scene/ArcPicking.h"
#include "support/RandomArcs.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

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

// Every segment of every arc measured: what the pick must agree with.
int pickByEverySegment(const std::vector<CircleArc>& arcs, const glm::dmat4& view, const glm::dvec2& at, double most)
{
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        for (const Line& segment : tessellateArc(arcs[i])) {
            const glm::dvec4 a = view * glm::dvec4(segment.start, 1.0), b = view * glm::dvec4(segment.end, 1.0);
            if (!(a.w > 0.0) || !(b.w > 0.0))
                continue;
            const glm::dvec2 pa = pixelOf(view, segment.start), pb = pixelOf(view, segment.end), ab = pb - pa;
            const double t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(at - pa, ab) / glm::dot(ab, ab), 0.0, 1.0) : 0.0;
            const double distance = glm::length(at - (pa + t * ab));
            if (distance <= most && distance < bestDistance) {
                bestDistance = distance;
                best = static_cast<int>(i);
            }
        }
    }
    return best;
}

struct ClickCase {
    const char* name;
    glm::dvec3 point; // a world point the click is made at, moved on screen by offset
    glm::dvec2 offset;
    int picked;
};

void PrintTo(const ClickCase& click, std::ostream* os) { *os << click.name; }

const std::vector<CircleArc> kArcs = {
    CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2.0, 360.0),
    CircleArc({2.3, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.5, 180.0),
    CircleArc({-4, 2, 0}, {0, 1, 0}, {0, 0, 1}, 1.0, 90.0),
};

const ClickCase clickCases[] = {
    {"onTheCircle", {0, -2, 0}, {0, 0}, 0},
    {"fourPixelsOff", {0, -2, 0}, {0, 4}, 0},
    {"sixPixelsOff", {0, -2, 0}, {0, 6}, -1},
    {"atTheCentreNotTheDisc", {0, 0, 0}, {0, 0}, -1},
    {"nearestOfTwo", {2.0, 0, 0}, {3, 0}, 0},
    {"theOtherOfTwo", {2.8, 0, 0}, {-2, 0}, 1},
    {"whereTheQuarterIsNot", {-3, 2, 0}, {0, 0}, -1},
    {"onTheQuarter", {-4, 3, 0}, {0, 0}, 2},
};

class PickArc : public ::testing::TestWithParam<ClickCase> {};

TEST_P(PickArc, TakesTheNearestCurveWithinFivePixels)
{
    const ClickCase& click = GetParam();
    const glm::dmat4 view = viewFrom({0, 0, 12}, {0, 0, 0});
    const glm::dvec2 at = pixelOf(view, click.point) + click.offset;
    EXPECT_EQ(pickArc(kArcs, view, kWidth, kHeight, at.x, at.y, 5.0), click.picked);
}

INSTANTIATE_TEST_SUITE_P(Clicks, PickArc, ::testing::ValuesIn(clickCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two turns climbing 3 seen from the front, beside a flat half turn: a click picks the curve as
// it climbs, its top end too, and never where the flat arc of the same circle would lie.
const std::vector<CircleArc> kHelixAndArc = {
    CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2.0, 720.0),
    CircleArc({6, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1.0, 180.0),
};
const std::vector<double> kRises = {3.0, 0.0};

const ClickCase helixClicks[] = {
    {"atTheTopEnd", {2, 0, 3}, {0, 0}, 0},
    {"atTheStart", {2, 0, 0}, {0, 0}, 0},
    {"aQuarterOfTheWayUp", {0, -2, 3 * 270.0 / 720}, {0, 0}, 0},
    {"whereTheFlatArcWouldLie", {0, -2, 0}, {0, 0}, -1},
    {"overTheFlatArcsEnd", {5, 0, 1.5}, {0, 0}, -1},
    {"theFlatArc", {7, 0, 0}, {0, 0}, 1},
};

class PickHelix : public ::testing::TestWithParam<ClickCase> {};

TEST_P(PickHelix, TakesTheCurveAsItClimbs)
{
    const ClickCase& click = GetParam();
    // from the front, Z up the screen
    const glm::dmat4 view = glm::perspective(glm::radians(45.0), double(kWidth) / kHeight, 0.05, 1000.0) *
                            glm::lookAt(glm::dvec3(2, -16, 1.5), glm::dvec3(2, 0, 1.5), glm::dvec3(0, 0, 1));
    const glm::dvec2 at = pixelOf(view, click.point) + click.offset;
    EXPECT_EQ(pickArc(kHelixAndArc, view, kWidth, kHeight, at.x, at.y, 5.0, kRises), click.picked);
}

INSTANTIATE_TEST_SUITE_P(Clicks, PickHelix, ::testing::ValuesIn(helixClicks),
                         [](const auto& info) { return std::string(info.param.name); });

// From outside a cube of random arcs and from within it, at random pixels and on the arcs.
TEST(PickArcSpheres, RuleOutOnlyArcsThatEverySegmentWouldRuleOut)
{
    RandomArcs random(3);
    std::vector<CircleArc> arcs;
    for (int i = 0; i < 300; ++i)
        arcs.push_back(random.next({20, 20, 20}));
    int hits = 0;
    for (const glm::dvec3& eye : {glm::dvec3(0, 0, 70), glm::dvec3(3, 2, 5)}) {
        const glm::dmat4 view = viewFrom(eye, {0, 0, 0});
        for (int k = 0; k < 200; ++k) {
            // half the clicks on an arc's start point, where a hit is sure to be near
            const glm::dvec2 at = k % 2 ? glm::dvec2((random.unit() + 1) * kWidth / 2, (random.unit() + 1) * kHeight / 2)
                                        : pixelOf(view, arcs[static_cast<std::size_t>(k)].getStartPoint());
            // a click is in the window: an arc wholly out of view is not to be picked
            if (!(at.x >= 0 && at.x <= kWidth && at.y >= 0 && at.y <= kHeight))
                continue;
            const int expected = pickByEverySegment(arcs, view, at, 5.0);
            EXPECT_EQ(pickArc(arcs, view, kWidth, kHeight, at.x, at.y, 5.0), expected) << "click " << k;
            hits += expected >= 0;
        }
    }
    EXPECT_GT(hits, 100);
}

} // namespace
