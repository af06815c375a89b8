#include "geometry/ArcEnds.h"

#include <cmath>

namespace {
bool isFiniteVector(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

std::optional<ArcEnds> arcEnds(const CircleArc& arc)
{
    if (!arc.isFinite() || arc.sweepAngle == 0 || arc.radius == 0)
        return std::nullopt;
    // the derivative of getPoint by the angle: it carries the radius's sign, which puts the
    // points opposite the start direction, so the tangent stays with them
    const auto angle = glm::radians(arc.sweepAngle);
    const auto baseY = glm::cross(arc.normal, arc.startDir);
    const auto velocity = (-std::sin(angle) * arc.startDir + std::cos(angle) * baseY) * arc.radius;
    const auto forward = glm::normalize(velocity);
    const glm::vec3 endTangent(arc.sweepAngle < 0 ? -forward : forward);
    // a zero velocity (a normal along the start direction) normalises to not-a-number
    if (!isFiniteVector(endTangent))
        return std::nullopt;
    return ArcEnds{glm::vec3(arc.getStartPoint() - arc.center), glm::vec3(arc.getEndPoint() - arc.center),
                   endTangent};
}
