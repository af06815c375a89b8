#include "geometry/CircleArc.h"

#include <cmath>

namespace {
constexpr float kPi = 3.1415927f;
}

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
    const glm::vec3 ptStart = getStartPoint();
    const glm::vec3 ptEnd = getEndPoint();
    const glm::vec3 ptMid = getPoint(sweepAngle / 2.0f);
    const glm::vec3 toMid = ptMid - center;
    // a collapsed arc has no direction to its middle: normalising would give not-a-number
    if (glm::dot(toMid, toMid) == 0.0f)
        return {center, center, center, center};
    const glm::vec3 offsetDir = glm::normalize(toMid);

    if (sweepAngle <= 180.0f) {
        const float h = radius * (1.0f - std::cos(getSweepRadians() * 0.5f));
        return {ptEnd, ptStart, ptStart + offsetDir * h, ptEnd + offsetDir * h};
    }
    const float d = radius * std::cos(kPi - getSweepRadians() * 0.5f);
    const glm::vec3 baseX = glm::cross(normal, offsetDir);
    return {center + (-baseX * radius - offsetDir * d),
            center + (baseX * radius - offsetDir * d),
            ptMid + baseX * radius,
            ptMid - baseX * radius};
}
