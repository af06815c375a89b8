#include "geometry/CircleArc.h"

#include <algorithm>
#include <cmath>

#include "geometry/Degrees.h"

namespace {
bool isFiniteVector(const glm::dvec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

CircleArc::CircleArc(const glm::dvec3& center, const glm::dvec3& startDir, const glm::dvec3& normal,
                     double radius, double sweepAngle)
    : center(center),
      startDir(glm::normalize(startDir)),
      normal(glm::normalize(normal)),
      radius(radius),
      sweepAngle(sweepAngle)
{
}

void CircleArc::transform(const glm::dmat4& m)
{
    // the linear part alone: moving the start point and subtracting the moved centre would
    // round the radius to the centre's precision, 4e-9 at 3e7
    const glm::dmat3 linear(m);
    const glm::dvec3 movedStart = linear * startDir;
    const double stretch = glm::length(movedStart);
    const bool mirrored = glm::determinant(linear) < 0.0;
    center = transformPoint(center, m);
    startDir = movedStart / stretch;
    normal = transformNormal(normal, m) * (mirrored ? -1.0 : 1.0);
    radius *= stretch;
}

glm::dvec3 CircleArc::getOffset(double angle) const
{
    const SinCos a = sinCosDegrees(angle);
    const glm::dvec3 baseX = startDir;
    const glm::dvec3 baseY = glm::cross(normal, baseX);
    return (a.cos * baseX + a.sin * baseY) * radius;
}

glm::dvec3 CircleArc::getPoint(double angle) const { return center + getOffset(angle); }

glm::dvec3 CircleArc::getStartPoint() const { return getPoint(0.0); }

glm::dvec3 CircleArc::getEndPoint() const { return getPoint(sweepAngle); }

double CircleArc::getSweepRadians() const { return glm::radians(sweepAngle); }

std::array<glm::dvec3, 4> CircleArc::getBoundingBox() const
{
    // every corner is the centre plus an offset worked out apart from it: the centre's size
    // would otherwise round the offsets away
    const std::array<glm::dvec3, 4> offsets = getBoundingBoxOffsets();
    return {center + offsets[0], center + offsets[1], center + offsets[2], center + offsets[3]};
}

std::array<glm::dvec3, 4> CircleArc::getBoundingBoxOffsets() const
{
    if (!isFinite() || radius == 0.0)
        return {};
    // a negative radius draws the positive radius's arc from the opposite start direction
    const double r = std::abs(radius);
    const glm::dvec3 baseX = radius < 0.0 ? -startDir : startDir;
    const glm::dvec3 baseY = glm::cross(normal, baseX);
    const auto along = [&](const SinCos& a) { return a.cos * baseX + a.sin * baseY; };
    // past a full turn the arc only laps its circle again
    const double sweep = std::clamp(sweepAngle, -360.0, 360.0);
    const SinCos half = sinCosDegrees(sweep / 2.0);
    // from the centre to the arc's middle, and a quarter turn on from it
    const glm::dvec3 toMid = along(half);
    const glm::dvec3 across = glm::cross(normal, toMid);
    if (std::abs(sweep) <= 180.0) {
        // the rectangle stands on the chord and reaches the middle
        const double height = r * versineDegrees(sweep / 2.0);
        const glm::dvec3 toStart = baseX * r;
        const glm::dvec3 toEnd = along(sinCosDegrees(sweep)) * r;
        return {toEnd, toStart, toStart + toMid * height, toEnd + toMid * height};
    }
    // beyond it the arc is a diameter wide, from the chord behind the centre to the middle
    const double behind = -r * half.cos;
    return {-across * r - toMid * behind, across * r - toMid * behind, toMid * r + across * r,
            toMid * r - across * r};
}

bool CircleArc::isFinite() const
{
    return isFiniteVector(center) && isFiniteVector(startDir) && isFiniteVector(normal) &&
           std::isfinite(radius) && std::isfinite(sweepAngle);
}
