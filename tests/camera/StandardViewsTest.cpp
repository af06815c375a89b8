// The standard views look where their names say, and a turn to one ends exactly on it.
#include <gtest/gtest.h>

#include <cmath>

#include "StartupCamera.h"
#include "camera/StandardViews.h"
#include "camera/ViewTransition.h"
#include "support/GlmExpect.h"

namespace {

constexpr double kRoot3 = 1.7320508075688772;
constexpr double kRoot2 = 1.4142135623730951;

struct ViewCase {
    const char* name;
    StandardView view;
    // what the eye looks along, and which world directions point right and up on screen
    glm::dvec3 front, right, up;
};

void PrintTo(const ViewCase& row, std::ostream* out)
{
    *out << row.name;
}

const ViewCase viewCases[] = {
    {"top", StandardView::Top, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    {"bottom", StandardView::Bottom, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
    {"front", StandardView::Front, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {"back", StandardView::Back, {0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
    {"right", StandardView::Right, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {"left", StandardView::Left, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
    // from (1, -1, 1): X and Y run down to either side, Z straight up
    {"isometric", StandardView::Isometric, {-1 / kRoot3, 1 / kRoot3, -1 / kRoot3}, {1 / kRoot2, 1 / kRoot2, 0},
     {-1 / (kRoot2 * kRoot3), 1 / (kRoot2 * kRoot3), 2 / (kRoot2 * kRoot3)}},
};

class StandardViews : public ::testing::TestWithParam<ViewCase> {};

TEST_P(StandardViews, TurnTheCameraToLookAlongTheirAxes)
{
    const ViewCase& c = GetParam();
    Camera camera(glm::dvec3(4, 5, 6), glm::dvec3(1, 1, 1), glm::dvec3(0, 0, 1));
    const double distance = glm::length(camera.pivot - camera.position);
    const ViewDirections directions = standardViewDirections(c.view);
    camera.look(directions.front, directions.up);
    expectNear(camera.getFront(), c.front, 1e-12);
    expectNear(camera.getRight(), c.right, 1e-12);
    expectNear(camera.getUp(), c.up, 1e-12);
    // about the pivot, at the distance it had
    expectNear(camera.pivot, {1, 1, 1}, 0.0);
    expectNear(camera.position, camera.pivot - distance * c.front, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Views, StandardViews, ::testing::ValuesIn(viewCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StandardViews, OppositesLookTheOtherWay)
{
    for (const StandardView view : {StandardView::Top, StandardView::Front, StandardView::Right}) {
        const StandardView opposite = oppositeView(view);
        EXPECT_NE(opposite, view);
        EXPECT_EQ(oppositeView(opposite), view);
        expectNear(standardViewDirections(opposite).front, -standardViewDirections(view).front, 0.0);
    }
    EXPECT_EQ(oppositeView(StandardView::Isometric), StandardView::Isometric);
}

TEST(ArcPlaneView, LooksAgainstTheNormalWithTheStartToTheRight)
{
    // a plane turned 60 degrees about X, then 30 about Z; its start direction within it
    const glm::dvec3 normal(0.4330127018922193, -0.75, 0.5);
    const glm::dvec3 start(0.8660254037844387, 0.5, 0.0);
    Camera camera = startupCamera();
    const ViewDirections directions = arcPlaneDirections(normal, start);
    camera.look(directions.front, directions.up);
    expectNear(camera.getFront(), -normal, 1e-12);
    expectNear(camera.getRight(), start, 1e-12);
    // counter-clockwise about the normal is counter-clockwise on screen: a quarter turn on
    // from the start is straight up
    expectNear(camera.getUp(), glm::cross(normal, start), 1e-12);
}

TEST(ViewTransition, EndsExactlyOnTheViewAndThenIsOver)
{
    Camera camera = startupCamera();
    const ViewPose from = poseOf(camera);
    const ViewPose to{{2, -1, 3}, standardViewDirections(StandardView::Front)};
    ViewTransition transition;
    EXPECT_FALSE(transition.active());
    transition.start(from, to, 100.0);
    EXPECT_TRUE(transition.active());
    const ViewPose end = transition.step(100.0 + ViewTransition::kSeconds);
    EXPECT_FALSE(transition.active());
    expectNear(end.pivot, to.pivot, 0.0);
    expectNear(end.directions.front, to.directions.front, 0.0);
    expectNear(end.directions.up, to.directions.up, 0.0);
    applyPose(camera, end);
    Camera expected = startupCamera();
    expected.moveTo(to.pivot);
    expected.look(to.directions.front, to.directions.up);
    expectNear(camera.position, expected.position, 0.0);
    expectNear(camera.getUp(), expected.getUp(), 0.0);
}

TEST(ViewTransition, IsEasedOnlyWhereFramesAreQuickEnoughToShowIt)
{
    const double seconds = ViewTransition::kSeconds;
    const int fewest = ViewTransition::kFewestFrames;
    EXPECT_TRUE(ViewTransition::eases(0.0)) << "before the first frame";
    EXPECT_TRUE(ViewTransition::eases(1.0 / 60.0));
    EXPECT_TRUE(ViewTransition::eases(seconds / fewest * 0.99));
    EXPECT_FALSE(ViewTransition::eases(seconds / fewest * 1.01));
    // 100,000 arcs on a software driver
    EXPECT_FALSE(ViewTransition::eases(0.8));
}

TEST(ViewTransition, HalfWayTurnsHalfTheAngleAndSlidesHalfTheWay)
{
    // top to front is a quarter turn about X: half way looks down at 45 degrees
    const ViewPose from{{0, 0, 0}, standardViewDirections(StandardView::Top)};
    const ViewPose to{{4, 0, 0}, standardViewDirections(StandardView::Front)};
    ViewTransition transition;
    transition.start(from, to, 0.0);
    const ViewPose start = transition.step(0.0);
    expectNear(start.directions.front, from.directions.front, 1e-12);
    const ViewPose half = transition.step(ViewTransition::kSeconds / 2.0);
    EXPECT_TRUE(transition.active());
    expectNear(half.pivot, {2, 0, 0}, 1e-12);
    expectNear(half.directions.front, {0, 1 / kRoot2, -1 / kRoot2}, 1e-12);
    expectNear(half.directions.up, {0, 1 / kRoot2, 1 / kRoot2}, 1e-12);
    // eased: a tenth of the time covers less than a tenth of the way
    const ViewPose early = transition.step(ViewTransition::kSeconds / 10.0);
    EXPECT_LT(early.pivot.x, 0.4);
    EXPECT_GT(early.pivot.x, 0.0);
}

} // namespace
