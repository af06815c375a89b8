#include "camera/CursorRay.h"

#include <cmath>

namespace {
glm::dvec3 unproject(const glm::dmat4& inverse, double ndcX, double ndcY, double ndcZ)
{
    const glm::dvec4 p = inverse * glm::dvec4(ndcX, ndcY, ndcZ, 1.0);
    return glm::dvec3(p) / p.w;
}
} // namespace

Ray cursorRay(const glm::dmat4& viewProjection, double x, double y, int width, int height)
{
    // the inverse of the picking's projection to pixels
    const double ndcX = 2.0 * x / width - 1.0;
    const double ndcY = 1.0 - 2.0 * y / height;
    const glm::dmat4 inverse = glm::inverse(viewProjection);
    const glm::dvec3 nearPoint = unproject(inverse, ndcX, ndcY, -1.0);
    const glm::dvec3 farPoint = unproject(inverse, ndcX, ndcY, 1.0);
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

std::optional<glm::dvec3> intersectPlane(const Ray& ray, const glm::dvec3& point, const glm::dvec3& normal)
{
    const double along = glm::dot(ray.direction, normal);
    // a sight line within about a millionth of a radian of the plane meets it nowhere useful
    if (std::abs(along) <= 1e-12 * glm::length(normal))
        return std::nullopt;
    const double t = glm::dot(point - ray.origin, normal) / along;
    if (!(t >= 0.0) || !std::isfinite(t))
        return std::nullopt;
    return ray.origin + t * ray.direction;
}
