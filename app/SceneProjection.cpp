#include "app/SceneProjection.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "camera/ClipPlanes.h"

namespace {
// every corner of the rectangle lies within this many radii of the arc's centre
constexpr float kCornerReach = 1.4142136f;

// From the eye to the farthest point of the arc and its rectangle.
float sceneReach(const glm::vec3& eye, const CircleArc& arc)
{
    const float radius = arc.isFinite() ? std::abs(arc.radius) : 0.0f;
    return glm::length(arc.center - eye) + kCornerReach * radius;
}
} // namespace

glm::mat4 sceneMvp(const Camera& camera, int width, int height, const CircleArc& arc)
{
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const ClipPlanes planes = clipPlanesFor(glm::length(camera.pivot - camera.position),
                                            sceneReach(camera.position, arc));
    const glm::mat4 projection =
        glm::perspective(glm::radians(camera.getFov()), aspect, planes.nearPlane, planes.farPlane);
    const glm::mat4 view = camera.getViewMatrix();
    const glm::mat4 model(1.0f);
    return projection * view * model;
}
