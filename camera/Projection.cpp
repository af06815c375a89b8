#include "camera/Projection.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

double viewHeightAt(double distance, double fovDegrees)
{
    return 2.0 * distance * std::tan(glm::radians(fovDegrees) / 2.0);
}

glm::dmat4 projectionMatrix(Projection projection, double fovDegrees, double viewHeight, double aspect,
                            const ClipPlanes& planes)
{
    if (projection == Projection::Perspective)
        return glm::perspective(glm::radians(fovDegrees), aspect, planes.nearPlane, planes.farPlane);
    const double halfHeight = viewHeight / 2.0, halfWidth = halfHeight * aspect;
    return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, planes.nearPlane, planes.farPlane);
}
