// Each arc's screen segment count, checked against the exact curve: projected, the polyline of
// that many segments stays within the bound of the arc, and an arc left out is out of view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "render/ArcDetail.h"
#include "support/RandomArcs.h"

namespace {

struct ScreenPoint {
    glm::dvec2 pixels;
    bool inFront;
};

ScreenPoint project(const DetailView& view, const glm::dvec3& p)
{
    const glm::dvec4 clip = view.toClip * glm::dvec4(p, 1.0);
    const glm::dvec2 ndc = glm::dvec2(clip) / clip.w;
    return {(ndc + 1.0) * 0.5 * glm::dvec2(view.width, view.height), clip.w > 0.0};
}

double distanceToSegment(const glm::dvec2& p, const glm::dvec2& a, const glm::dvec2& b)
{
    const glm::dvec2 ab = b - a;
    const double t = glm::dot(ab, ab) > 0.0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0, 1.0) : 0.0;
    return glm::length(p - (a + t * ab));
}

// The farthest the exact arc strays from its drawn polyline of segments segments, in pixels,
// the points taken as the shader takes them.
double worstError(const CircleArc& arc, const DetailView& view, std::uint32_t segments)
{
    const double sweep = std::clamp(arc.sweepAngle, -360.0, 360.0);
    double worst = 0.0;
    for (std::uint32_t i = 0; i < segments; ++i) {
        const double a0 = sweep * i / segments, a1 = sweep * (i + 1) / segments;
        const glm::dvec2 p0 = project(view, arc.getPoint(a0)).pixels, p1 = project(view, arc.getPoint(a1)).pixels;
        for (int k = 1; k < 32; ++k) {
            const glm::dvec2 q = project(view, arc.getPoint(a0 + (a1 - a0) * k / 32.0)).pixels;
            // what lies off the screen shows nowhere
            if (q.x >= 0 && q.x <= view.width && q.y >= 0 && q.y <= view.height)
                worst = std::max(worst, distanceToSegment(q, p0, p1));
        }
    }
    return worst;
}

bool anyPointInView(const CircleArc& arc, const DetailView& view)
{
    for (int k = 0; k <= 720; ++k) {
        const ScreenPoint p = project(view, arc.getPoint(std::clamp(arc.sweepAngle, -360.0, 360.0) * k / 720.0));
        if (p.inFront && p.pixels.x >= 0 && p.pixels.x <= view.width && p.pixels.y >= 0 && p.pixels.y <= view.height)
            return true;
    }
    return false;
}

// at half a pixel, the world being the spheres' frame
std::uint32_t segmentsOf(const CircleArc& arc, const DetailView& view)
{
    return screenSegments(sphereOf(arc, glm::dvec3(0.0)), view, 0.5);
}

struct ViewCase {
    const char* name;
    glm::dvec3 eye;
    glm::dvec3 target;
};

void PrintTo(const ViewCase& view, std::ostream* os) { *os << view.name; }

class ScreenSegments : public ::testing::TestWithParam<ViewCase> {};

// 400 arcs in a cube of side 100 (radii 0.5 to 3, random planes, sweeps either way to 360),
// seen whole, from inside the cube, and close up.
TEST_P(ScreenSegments, KeepTheDrawnArcWithinHalfAPixelAndLeaveOutOnlyWhatIsOutOfView)
{
    const ViewCase& c = GetParam();
    const DetailView view{glm::perspective(glm::radians(45.0), 1280.0 / 720.0, 0.01, 1000.0) *
                              glm::lookAt(c.eye, c.target, glm::dvec3(0, 1, 0)),
                          1280, 720};
    RandomArcs random(7);
    int drawn = 0, leftOut = 0;
    for (int i = 0; i < 400; ++i) {
        const CircleArc arc = random.next({50, 50, 50});
        const std::uint32_t segments = segmentsOf(arc, view);
        if (segments == 0) {
            EXPECT_FALSE(anyPointInView(arc, view)) << "arc " << i << " is in view";
            ++leftOut;
            continue;
        }
        ++drawn;
        // an arc that reaches the eye's plane takes the most segments, and is not measured
        const double depth = (view.toClip * glm::dvec4(arc.center, 1.0)).w;
        if (depth - std::abs(arc.radius) > 0.0) {
            EXPECT_LE(worstError(arc, view, segments), 0.5) << "arc " << i << ", " << segments << " segments";
        }
    }
    EXPECT_GT(drawn, 0);
    RecordProperty("leftOut", leftOut);
}

const ViewCase viewCases[] = {
    {"whole", {0, 0, 260}, {0, 0, 0}},
    {"inside", {10, 5, 20}, {-30, 0, -40}},
    {"closeUp", {20, 20, 30}, {20, 20, 20}},
};

INSTANTIATE_TEST_SUITE_P(Views, ScreenSegments, ::testing::ValuesIn(viewCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenSegmentsRule, TakesFewerSegmentsThanADegreeEachForSmallArcsAndNeverNone)
{
    const DetailView view{glm::perspective(glm::radians(45.0), 1280.0 / 720.0, 0.1, 1000.0) *
                              glm::lookAt(glm::dvec3(0, 0, 260), glm::dvec3(0), glm::dvec3(0, 1, 0)),
                          1280, 720};
    // a circle of radius 3 at 260 units is about 10 pixels across
    const std::uint32_t small = segmentsOf(CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 3, 360), view);
    EXPECT_GE(small, 3u);
    EXPECT_LE(small, 12u);
    EXPECT_EQ(segmentsOf(CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1e-6, 1), view), 1u);
    EXPECT_EQ(segmentsOf(CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 3, 0), view), 0u);
    EXPECT_EQ(segmentsOf(CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 3, 90), view),
              segmentsOf(CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 3, -90), view));
}

// Marked: large enough on screen, reaching the eye, drawing nothing but a centre, or selected.
TEST(MarkedArcs, AreTheLargeOnScreenTheDegenerateAndTheSelected)
{
    const DetailView view{glm::perspective(glm::radians(45.0), 1280.0 / 720.0, 0.1, 1000.0) *
                              glm::lookAt(glm::dvec3(0, 0, 260), glm::dvec3(0), glm::dvec3(0, 1, 0)),
                          1280, 720};
    const DetailMeasures measures = detailMeasures(view, 0.5);
    // at 260 units a unit is about 3.3 pixels
    const std::vector<ArcSphere> spheres = {
        {{0, 0, 0}, 1.0f, 1.0f},   // 3 px: too small
        {{20, 0, 0}, 10.0f, 1.0f}, // 33 px
        {{0, 0, 0}, 0.0f, 0.0f},   // a zero radius or sweep: only its centre
        {{0, 0, 258}, 5.0f, 1.0f}, // about the eye
        {{-20, 0, 0}, 1.0f, 0.5f}, // small, but selected
    };
    EXPECT_EQ(markedArcs(spheres, measures, 12.0f, 4), (std::vector<std::uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(markedArcs(spheres, measures, 12.0f, -1), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(markedArcs(spheres, measures, 2.0f, -1), (std::vector<std::uint32_t>{0, 1, 2, 3, 4}));
    // the one whose centre shows when few centres do
    EXPECT_EQ(centreOnlyArcs(spheres), std::vector<std::uint32_t>{2});
}

// The runs of segments follow each other in the arcs' order; past the budget each arc keeps its
// share, and none that draws anything is left with none.
TEST(SegmentStarts, RunOneAfterAnotherAndShrinkToTheBudgetKeepingEveryArc)
{
    const auto points = [](std::vector<std::uint32_t> counts) {
        std::vector<DrawCommand> commands;
        for (std::uint32_t count : counts)
            commands.push_back({count, 1, 0, 0});
        return commands;
    };
    EXPECT_EQ(segmentStarts(points({5, 0, 2, 361}), 1000), (std::vector<std::uint32_t>{0, 4, 4, 5, 365}));
    EXPECT_EQ(segmentStarts({}, 1000), std::vector<std::uint32_t>{0});
    const std::vector<std::uint32_t> shrunk = segmentStarts(points({1001, 101, 2, 0, 11}), 100);
    // 1,111 segments in all: each keeps 100 / 1,111 of its own, and the two smallest one each
    EXPECT_EQ(shrunk, (std::vector<std::uint32_t>{0, 90, 99, 100, 100, 101}));
}
} // namespace
