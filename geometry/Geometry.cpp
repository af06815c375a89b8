#include "geometry/Geometry.h"

glm::dvec3 transformPoint(const glm::dvec3& p, const glm::dmat4& m)
{
    return glm::dvec3(m * glm::dvec4(p, 1.0));
}

glm::dvec3 transformNormal(const glm::dvec3& n, const glm::dmat4& m)
{
    const glm::dmat3 rotMat(m);
    const glm::dvec3 transNormal = glm::transpose(glm::inverse(rotMat)) * n;
    return glm::normalize(transNormal);
}
