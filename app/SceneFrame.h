// The scene's share of a frame, one way from the program's state to the picture: what input,
// the panel and the files asked for is carried out on the document, the renderer takes what of
// it changed, and draws.
#pragma once

#include <string>

#include "app/ProgramState.h"
#include "render/SceneRenderer.h"

// The programs' sources in the data folder (dataPrefix: put before "shaders/...", see DataFolder).
SceneShaders sceneShaders(const std::string& dataPrefix);

// One frame of state's scene into the bound framebuffer of width x height pixels (0 counts as
// 1), in this order: files dropped or changed, Tab, a click's pick and "F"'s framing, the
// projection and view asked for (and a turn to a view under way), the settings' edit of the selected arc, an export of the scene as JSON; then the renderer's sync
// and its drawing through the camera.
void drawSceneFrame(ProgramState& state, SceneRenderer& renderer, int width, int height);

// Turns the camera to look down -Z at the centre of the scene's bounds, from where they just
// fit a framebuffer of width x height; that view is also where the camera's reset goes. The
// projection stays as it is.
void frameAll(ProgramState& state, int width, int height);
