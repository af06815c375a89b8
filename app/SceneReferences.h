// The references of a frame, worked out from the program's state: the grid in the reference
// plane, the corner triad, and the point under the cursor in that plane.
#pragma once

#include <glm/glm.hpp>

#include "app/ProgramState.h"
#include "render/SceneRenderer.h"

// viewProjection takes world coordinates into a framebuffer of width x height pixels (both at
// least 1). Leaves the grid's spacing and the cursor's reading in state.references for the
// panel, shown or not; returns what the renderer draws of them: only what the settings show.
SceneReferences sceneReferences(ProgramState& state, const glm::dmat4& viewProjection, int width, int height);
