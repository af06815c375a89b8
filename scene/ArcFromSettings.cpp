#include "scene/ArcFromSettings.h"

#include "geometry/ArcPlacement.h"
#include "geometry/Degrees.h"

#include <cmath>

CircleArc arcFromSettings(const AppSettings& settings)
{
    const SinCos start = sinCosDegrees(settings.startAngle);
    const glm::dvec3 center(settings.center[0], settings.center[1], settings.center[2]);
    const glm::dmat3 turn(arcPlacement(center, settings.tilt, settings.azimuth));
    // the placement's turn is applied to the directions alone: CircleArc::transform would
    // rescale the radius by the turn's rounded stretch, moving it by an ulp now and then
    return CircleArc(center, turn * glm::dvec3(start.cos, start.sin, 0.0), turn * glm::dvec3(0.0, 0.0, 1.0),
                     settings.radius, settings.sweepAngle);
}

AppSettings settingsOfArc(const CircleArc& arc, const AppSettings& base)
{
    AppSettings settings = base;
    const glm::dvec3& n = arc.normal;
    // the turned plane's normal is (sin a sin t, -cos a sin t, cos t) for tilt t and azimuth a
    const double across = std::hypot(n.x, n.y);
    settings.tilt = glm::degrees(std::atan2(across, n.z));
    settings.azimuth = across > 0.0 ? glm::degrees(std::atan2(n.x, -n.y)) : 0.0;
    const SinCos a = sinCosDegrees(settings.azimuth);
    const glm::dvec3 firstAxis(a.cos, a.sin, 0.0);
    const glm::dvec3 secondAxis = glm::cross(n, firstAxis);
    settings.startAngle = glm::degrees(std::atan2(glm::dot(arc.startDir, secondAxis), glm::dot(arc.startDir, firstAxis)));
    for (int i = 0; i < 3; ++i)
        settings.center[i] = arc.center[i];
    settings.radius = arc.radius;
    settings.sweepAngle = arc.sweepAngle;
    return settings;
}
