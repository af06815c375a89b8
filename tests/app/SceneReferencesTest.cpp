// A frame's references from the program's state: the cursor read in the plane z = 0 or in the
// selected arc's, kept while the cursor is over the panel, and the grid drawn only when shown.
#include <gtest/gtest.h>

#include <cmath>

#include "app/SceneReferences.h"
#include "scene/SceneProjection.h"
#include "support/GlmExpect.h"

namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// the start-up view: 45 degrees of 720 pixels at 10 units
const double kPixelsPerUnit = 360.0 / (10.0 * std::tan(std::atan(1.0) / 2.0));

glm::dmat4 viewProjectionOf(const ProgramState& state)
{
    return sceneViewProjection(state.camera, kWidth, kHeight, state.content.bounds());
}

void putCursor(ProgramState& state, double x, double y)
{
    state.input.cursorSeen = true;
    state.input.cursorX = x;
    state.input.cursorY = y;
}

TEST(SceneReferences, ReadTheGroundUnderTheCursorAndKeepItOverThePanel)
{
    ProgramState state;
    EXPECT_FALSE(sceneReferences(state, viewProjectionOf(state), kWidth, kHeight).grid.has_value());
    EXPECT_FALSE(state.references.cursor.has_value()) << "no cursor yet";
    EXPECT_NEAR(state.references.gridSpacing, 0.5, 1e-12);

    putCursor(state, 640 + 2 * kPixelsPerUnit, 360 + kPixelsPerUnit);
    sceneReferences(state, viewProjectionOf(state), kWidth, kHeight);
    ASSERT_TRUE(state.references.cursor.has_value());
    expectNear(state.references.cursor->point, {2, -1, 0}, 1e-9);
    EXPECT_NEAR(state.references.cursor->angleDegrees, 360.0 - glm::degrees(std::atan(0.5)), 1e-9);
    EXPECT_NEAR(state.references.cursor->distance, std::sqrt(5.0), 1e-9);

    // to the panel: the point over the scene stays, and follows the camera
    state.panel.wantsMouse = true;
    putCursor(state, 100, 100);
    state.camera.setDistance(20.0);
    sceneReferences(state, viewProjectionOf(state), kWidth, kHeight);
    ASSERT_TRUE(state.references.cursor.has_value());
    expectNear(state.references.cursor->point, {4, -2, 0}, 1e-9);
    EXPECT_NEAR(state.references.gridSpacing, 1.0, 1e-12) << "twice as far: 43 pixels a unit";
}

TEST(SceneReferences, ReadTheSelectedArcsPlaneAndPutTheGridThere)
{
    // an arc in the plane x = 0, facing the start-up eye edge on: turned to look at it from +X
    ArcFile file;
    file.arcs.push_back({CircleArc({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 2.0, -90.0), std::nullopt, {}});
    ProgramState state(CommandLine{}, {file});
    state.selection.arc = 0;
    state.settings.showGrid = true;
    state.camera = Camera({10, 0, 0}, {0, 0, 0}, {0, 0, 1});
    // up on screen is +Z from +X with Z up: a quarter turn from the start direction +Y, against
    // the sense of the clockwise sweep
    putCursor(state, 640, 360 - kPixelsPerUnit);
    const SceneReferences references = sceneReferences(state, viewProjectionOf(state), kWidth, kHeight);
    ASSERT_TRUE(state.references.cursor.has_value());
    expectNear(state.references.cursor->point, {0, 0, 1}, 1e-9);
    EXPECT_NEAR(state.references.cursor->angleDegrees, 270.0, 1e-9);
    EXPECT_NEAR(state.references.cursor->distance, 1.0, 1e-9);
    ASSERT_TRUE(references.grid.has_value());
    expectNear(glm::dvec3(glm::cross(references.grid->xAxis, references.grid->yAxis)), {-1, 0, 0}, 1e-6);
    EXPECT_FALSE(references.triadView.has_value());
}
} // namespace
