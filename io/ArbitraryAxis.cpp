#include "io/ArbitraryAxis.h"

#include <cmath>

glm::dmat3 arbitraryAxis(const glm::dvec3& extrusion)
{
    const glm::dvec3 az = glm::normalize(extrusion);
    // Near the world z axis, crossing with it would be unstable: DXF crosses with world y there.
    constexpr double threshold = 1.0 / 64.0;
    const bool nearZ = std::abs(az.x) < threshold && std::abs(az.y) < threshold;
    const glm::dvec3 helper = nearZ ? glm::dvec3(0.0, 1.0, 0.0) : glm::dvec3(0.0, 0.0, 1.0);
    const glm::dvec3 ax = glm::normalize(glm::cross(helper, az));
    const glm::dvec3 ay = glm::normalize(glm::cross(az, ax));
    return glm::dmat3(ax, ay, az);
}
