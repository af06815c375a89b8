// The scene's share of a frame, one way from the program's state to the picture: what input,
// the panel and the files asked for is carried out on the document, the renderer takes what of
// it changed, and draws.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "app/ProgramState.h"
#include "render/SceneRenderer.h"

// The programs' sources in the data folder (dataPrefix: put before "shaders/...", see DataFolder).
SceneShaders sceneShaders(const std::string& dataPrefix);

// A frame's scene once what was asked of it is carried out: what it is drawn through.
struct SceneFrameView {
    double now = 0.0; // the view clock's time of the frame
    int width = 1;
    int height = 1;
    // world coordinates to clip space, and the same for vertices relative to the document's origin
    glm::dmat4 viewProjection{1.0};
    glm::dmat4 toClip{1.0};
    SceneReferences references;
};

// The state's share of a frame of width x height framebuffer pixels (0 counts as 1), in this
// order: files dropped or changed, Tab, a click's pick and "F"'s framing, the projection and view
// asked for (and a turn to a view under way), the settings' edit of the selected arc, an export
// of the scene as JSON; then the renderer's sync, the references' read-out and the arc under
// the cursor. Draws nothing.
SceneFrameView updateSceneFrame(ProgramState& state, SceneRenderer& renderer, int width, int height);
// The drawing's share: the arcs' detail chosen for view, then the scene drawn through the camera
// into the bound framebuffer, and what it drew noted (ProgramState::drawn).
void drawUpdatedScene(ProgramState& state, SceneRenderer& renderer, const SceneFrameView& view);
// Whether drawUpdatedScene would draw for view the picture it drew last; noteDrawnAsBefore then
// says so, when the frame shows that picture without drawing it again.
bool drawsAsBefore(const ProgramState& state, const SceneFrameView& view);
void noteDrawnAsBefore(ProgramState& state);
// One frame of state's scene: updateSceneFrame, then drawUpdatedScene.
void drawSceneFrame(ProgramState& state, SceneRenderer& renderer, int width, int height);

// Turns the camera to look down -Z at the centre of the scene's bounds, from where they just
// fit a framebuffer of width x height; that view is also where the camera's reset goes. The
// projection stays as it is.
void frameAll(ProgramState& state, int width, int height);
