#include "geometry/Geometry.h"

glm::vec3 transformPoint(const glm::vec3& p, const glm::mat4& m)
{
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

glm::vec3 transformNormal(const glm::vec3& n, const glm::mat4& m)
{
    const glm::mat3 rotMat(m);
    const glm::vec3 transNormal = glm::transpose(glm::inverse(rotMat)) * n;
    return glm::normalize(transNormal);
}
