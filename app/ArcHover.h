// The arc under the cursor: in a scene of files, the one a click where the cursor rests would
// pick, so that its centre can be shown before it is clicked.
#pragma once

#include <glm/glm.hpp>

#include "app/ProgramState.h"

// viewProjection takes world coordinates into a framebuffer of width x height pixels; the pick
// reaches maxPixels from the cursor, as a click's does (pickArc). -1 in the start-up scene, before
// the cursor has moved, while it is over the panel or outside the window, and while a button
// drags the view.
int hoveredArc(const ProgramState& state, const glm::dmat4& viewProjection, int width, int height, double maxPixels);
