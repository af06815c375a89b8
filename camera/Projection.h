// How the camera's view is flattened onto the screen: through a perspective, or parallel (an
// orthographic view, where sizes do not shrink with distance and parallel edges stay parallel).
#pragma once

#include <glm/glm.hpp>

#include "camera/ClipPlanes.h"

enum class Projection : int {
    Perspective = 0,
    Orthographic = 1,
};

// The height of what a perspective of vertical field of view fovDegrees shows at distance
// world units from the eye, in world units: the height an orthographic view takes to show the
// pivot's plane at the same scale.
double viewHeightAt(double distance, double fovDegrees);

// The projection matrix, right-handed into OpenGL's clip space: a perspective of fovDegrees, or
// a parallel view viewHeight world units high, centred on the line of sight; aspect is width /
// height. planes may have a negative near plane only for the parallel view.
glm::dmat4 projectionMatrix(Projection projection, double fovDegrees, double viewHeight, double aspect,
                            const ClipPlanes& planes);
