#include "geometry/ArcEnds.h"

#include <cmath>

#include "geometry/Degrees.h"
#include "geometry/Helix.h"

namespace {
bool isFiniteVector(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

std::optional<ArcEnds> arcEnds(const CircleArc& arc) { return arcEnds(arc, arc.center); }

std::optional<ArcEnds> arcEnds(const CircleArc& arc, const glm::dvec3& origin, double rise)
{
    if (!arc.isFinite() || arc.sweepAngle == 0 || arc.radius == 0)
        return std::nullopt;
    // the derivative of getPoint by the angle: it carries the radius's sign, which puts the
    // points opposite the start direction, so the tangent stays with them
    const SinCos end = sinCosDegrees(arc.sweepAngle);
    const glm::dvec3 baseY = glm::cross(arc.normal, arc.startDir);
    // a helix climbs rise over the sweep's radians, whichever way it turns
    const double climb = rise == 0.0 ? 0.0 : rise / glm::radians(arc.sweepAngle);
    const glm::dvec3 velocity = (-end.sin * arc.startDir + end.cos * baseY) * arc.radius + arc.normal * climb;
    const glm::dvec3 forward = glm::normalize(velocity);
    const glm::vec3 endTangent(arc.sweepAngle < 0 ? -forward : forward);
    // a zero velocity (a normal along the start direction) normalises to not-a-number
    if (!isFiniteVector(endTangent))
        return std::nullopt;
    // offsets worked out apart from the centre keep their bits however far the arc lies
    const glm::dvec3 centre = arc.center - origin;
    return ArcEnds{glm::vec3(centre + arc.getOffset(0.0)), glm::vec3(centre + helixOffset(arc, rise, arc.sweepAngle)),
                   endTangent};
}
