#include "app/ArcFromSettings.h"

#include "geometry/ArcPlacement.h"
#include "geometry/Degrees.h"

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
