#include "scene/SceneProjection.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "camera/ClipPlanes.h"

glm::dmat4 sceneViewProjection(const Camera& camera, int width, int height, const SceneBounds& bounds)
{
    const double aspect = static_cast<double>(width) / static_cast<double>(height);
    const ClipPlanes planes = clipPlanesFor(glm::length(camera.pivot - camera.position),
                                            glm::length(bounds.center - camera.position) + bounds.radius);
    const glm::dmat4 projection =
        glm::perspective(glm::radians(camera.getFov()), aspect, planes.nearPlane, planes.farPlane);
    return projection * camera.getViewMatrix();
}

glm::mat4 sceneMvp(const Camera& camera, int width, int height, const SceneBounds& bounds,
                   const glm::dvec3& origin)
{
    const glm::dmat4 model = glm::translate(glm::dmat4(1.0), origin);
    return glm::mat4(sceneViewProjection(camera, width, height, bounds) * model);
}
