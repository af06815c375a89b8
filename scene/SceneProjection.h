// How the scene is seen in a frame: the camera's view through its projection (a perspective or a
// parallel view), whose planes keep the whole scene visible.
#pragma once

#include <glm/glm.hpp>

#include "scene/SceneContent.h"
#include "camera/Camera.h"

// projection * view * (a translation to origin), worked out in double and only then rounded to
// floats, for vertices given relative to origin, in a framebuffer of width x height pixels (both
// at least 1) in the camera's projection (its field of view, or its view's height), with clip planes that hold bounds. With origin near
// the scene the vertices keep their precision as floats wherever the scene lies: an arc far from
// the world's origin is drawn as smoothly as one at it.
glm::mat4 sceneMvp(const Camera& camera, int width, int height, const SceneBounds& bounds,
                   const glm::dvec3& origin);

// projection * view of the same frame, in double, for world coordinates: what picking projects
// the arcs with.
glm::dmat4 sceneViewProjection(const Camera& camera, int width, int height, const SceneBounds& bounds);
