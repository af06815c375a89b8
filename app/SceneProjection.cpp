#include "app/SceneProjection.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "camera/ClipPlanes.h"

namespace {
// every corner of the rectangle lies within this many radii of the arc's centre
constexpr double kCornerReach = 1.4142135623730951;

// From the eye to the farthest point of the arc and its rectangle.
double sceneReach(const glm::dvec3& eye, const CircleArc& arc)
{
    const double radius = arc.isFinite() ? std::abs(arc.radius) : 0.0;
    return glm::length(arc.center - eye) + kCornerReach * radius;
}
} // namespace

glm::mat4 sceneMvp(const Camera& camera, int width, int height, const CircleArc& arc,
                   const glm::dvec3& origin)
{
    const double aspect = static_cast<double>(width) / static_cast<double>(height);
    const ClipPlanes planes = clipPlanesFor(glm::length(camera.pivot - camera.position),
                                            sceneReach(camera.position, arc));
    const glm::dmat4 projection =
        glm::perspective(glm::radians(camera.getFov()), aspect, planes.nearPlane, planes.farPlane);
    const glm::dmat4 view = camera.getViewMatrix();
    const glm::dmat4 model = glm::translate(glm::dmat4(1.0), origin);
    return glm::mat4(projection * view * model);
}
