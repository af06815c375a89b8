// How the scene is seen in a frame: the camera's view through a perspective whose planes keep
// the whole scene visible.
#pragma once

#include <glm/glm.hpp>

#include "camera/Camera.h"
#include "geometry/CircleArc.h"

// projection * view * model (the identity) for a framebuffer of width x height pixels (both at
// least 1) and the camera's field of view.
glm::mat4 sceneMvp(const Camera& camera, int width, int height, const CircleArc& arc);
