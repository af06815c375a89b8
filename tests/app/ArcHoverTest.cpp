// The arc under the cursor: the one a click there would pick, and none wherever a click would
// not pick, or where the cursor is not over the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "app/ArcHover.h"
#include "scene/SceneProjection.h"

namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kPickPixels = 5.0;
// 45 degrees of 720 pixels at 10 units
const double kPixelsPerUnit = 360.0 / (10.0 * std::tan(std::atan(1.0) / 2.0));

// A full circle of radius 2 about the origin, facing the eye at 10 units; the cursor on its
// rightmost point.
ProgramState circleUnderCursor()
{
    ArcFile file;
    file.arcs.push_back({CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2.0, 360.0), std::nullopt, {}});
    ProgramState state(CommandLine{}, {file});
    state.camera = Camera({0, 0, 10}, {0, 0, 0}, {0, 1, 0});
    state.input.cursorSeen = true;
    state.input.cursorX = 640 + 2 * kPixelsPerUnit;
    state.input.cursorY = 360;
    return state;
}

struct HoverCase {
    const char* name;
    std::function<void(ProgramState&)> change;
    int hovered;
};
const HoverCase hoverCases[] = {
    {"onTheArc", [](ProgramState&) {}, 0},
    {"nearerThanAClickReaches", [](ProgramState& s) { s.input.cursorX += 4; }, 0},
    {"fartherThanAClickReaches", [](ProgramState& s) { s.input.cursorX += 8; }, -1},
    {"denseScreen", [](ProgramState& s) {
         s.panel.framebufferScaleX = s.panel.framebufferScaleY = 2.0f;
         s.input.cursorX = (640 + 2 * kPixelsPerUnit) / 2;
         s.input.cursorY = 180;
     }, 0},
    {"cursorNotMovedYet", [](ProgramState& s) { s.input.cursorSeen = false; }, -1},
    {"overThePanel", [](ProgramState& s) { s.panel.wantsMouse = true; }, -1},
    {"outsideTheWindow", [](ProgramState& s) { s.input.cursorOutside = true; }, -1},
    {"orbiting", [](ProgramState& s) { s.input.leftButtonDown = true; }, -1},
    {"panning", [](ProgramState& s) { s.input.middleButtonDown = true; }, -1},
};

void PrintTo(const HoverCase& row, std::ostream* os) { *os << row.name; }

class ArcHover : public ::testing::TestWithParam<HoverCase> {};

TEST_P(ArcHover, IsTheArcAClickWouldPickWhereTheCursorRestsOverTheScene)
{
    ProgramState state = circleUnderCursor();
    GetParam().change(state);
    const glm::dmat4 viewProjection = sceneViewProjection(state.camera, kWidth, kHeight, state.content.bounds());
    EXPECT_EQ(hoveredArc(state, viewProjection, kWidth, kHeight, kPickPixels), GetParam().hovered);
}

INSTANTIATE_TEST_SUITE_P(Cursor, ArcHover, ::testing::ValuesIn(hoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArcHoverStartUp, NoneInTheSettingsScene)
{
    ProgramState state;
    state.input.cursorSeen = true;
    state.input.cursorX = 640 + 3 * kPixelsPerUnit;
    state.input.cursorY = 360;
    const glm::dmat4 viewProjection = sceneViewProjection(state.camera, kWidth, kHeight, state.content.bounds());
    EXPECT_EQ(hoveredArc(state, viewProjection, kWidth, kHeight, kPickPixels), -1);
}
} // namespace
