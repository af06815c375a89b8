#include "geometry/CircleArc.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.1415927f;

bool isFiniteVector(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

CircleArc::CircleArc(const glm::vec3& center, const glm::vec3& startDir, const glm::vec3& normal,
                     float radius, float sweepAngle)
    : center(center),
      startDir(glm::normalize(startDir)),
      normal(glm::normalize(normal)),
      radius(radius),
      sweepAngle(sweepAngle)
{
}

void CircleArc::transform(const glm::mat4& m)
{
    glm::vec3 rpt = getStartPoint();
    center = transformPoint(center, m);
    rpt = transformPoint(rpt, m);
    startDir = glm::normalize(rpt - center);
    normal = transformNormal(normal, m);
    radius = glm::length(rpt - center);
}

glm::vec3 CircleArc::getPoint(float angle) const
{
    const float a = glm::radians(angle);
    const glm::vec3 baseX = startDir;
    const glm::vec3 baseY = glm::cross(normal, baseX);
    const glm::vec3 offset = std::cos(a) * baseX + std::sin(a) * baseY;
    return center + offset * radius;
}

glm::vec3 CircleArc::getStartPoint() const { return getPoint(0.0f); }

glm::vec3 CircleArc::getEndPoint() const { return getPoint(sweepAngle); }

float CircleArc::getSweepRadians() const { return glm::radians(sweepAngle); }

std::array<glm::vec3, 4> CircleArc::getBoundingBox() const
{
    if (!isFinite())
        return {center, center, center, center};
    if (radius < 0.0f) {
        // the same points: -offset * radius == offset(-startDir) * -radius, bit for bit
        CircleArc mirrored = *this;
        mirrored.startDir = -startDir;
        mirrored.radius = -radius;
        return mirrored.getBoundingBox();
    }
    // past a full turn the arc only laps its circle again
    const float sweep = std::clamp(sweepAngle, -360.0f, 360.0f);
    const float sweepRadians = glm::radians(sweep);
    const glm::vec3 ptStart = getStartPoint();
    const glm::vec3 ptEnd = getPoint(sweep);
    const glm::vec3 ptMid = getPoint(sweep / 2.0f);
    const glm::vec3 toMid = ptMid - center;
    // a collapsed arc has no direction to its middle: normalising would give not-a-number
    if (glm::dot(toMid, toMid) == 0.0f)
        return {center, center, center, center};
    const glm::vec3 offsetDir = glm::normalize(toMid);

    // up to half a turn either way the rectangle stands on the chord and reaches the middle
    if (std::abs(sweep) <= 180.0f) {
        const float h = radius * (1.0f - std::cos(sweepRadians * 0.5f));
        return {ptEnd, ptStart, ptStart + offsetDir * h, ptEnd + offsetDir * h};
    }
    // beyond it the arc is a diameter wide, from the chord behind the centre to the middle
    const float d = radius * std::cos(kPi - sweepRadians * 0.5f);
    const glm::vec3 baseX = glm::cross(normal, offsetDir);
    return {center + (-baseX * radius - offsetDir * d),
            center + (baseX * radius - offsetDir * d),
            ptMid + baseX * radius,
            ptMid - baseX * radius};
}

bool CircleArc::isFinite() const
{
    return isFiniteVector(center) && isFiniteVector(startDir) && isFiniteVector(normal) &&
           std::isfinite(radius) && std::isfinite(sweepAngle);
}
