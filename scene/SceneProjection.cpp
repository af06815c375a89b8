#include "scene/SceneProjection.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "camera/ClipPlanes.h"
#include "camera/Projection.h"

glm::dmat4 sceneViewProjection(const Camera& camera, int width, int height, const SceneBounds& bounds)
{
    const double aspect = static_cast<double>(width) / static_cast<double>(height);
    const double pivotDistance = glm::length(camera.pivot - camera.position);
    const double reach = glm::length(bounds.center - camera.position) + bounds.radius;
    const ClipPlanes planes =
        camera.projection == Projection::Perspective
            ? clipPlanesFor(pivotDistance, reach)
            : parallelClipPlanesFor(pivotDistance, reach, glm::dot(bounds.center - camera.position, camera.getFront()),
                                    bounds.radius);
    const glm::dmat4 projection =
        projectionMatrix(camera.projection, camera.getFov(), camera.getViewHeight(), aspect, planes);
    return projection * camera.getViewMatrix();
}

glm::mat4 sceneMvp(const Camera& camera, int width, int height, const SceneBounds& bounds,
                   const glm::dvec3& origin)
{
    const glm::dmat4 model = glm::translate(glm::dmat4(1.0), origin);
    return glm::mat4(sceneViewProjection(camera, width, height, bounds) * model);
}
