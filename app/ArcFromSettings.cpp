#include "app/ArcFromSettings.h"

#include <cmath>

#include "geometry/ArcPlacement.h"

CircleArc arcFromSettings(const AppSettings& settings)
{
    const float a = glm::radians(settings.startAngle);
    const glm::vec3 start(std::cos(a), std::sin(a), 0.0f);
    CircleArc arc(glm::vec3(0.0f), start, glm::vec3(0.0f, 0.0f, 1.0f), settings.radius,
                  settings.sweepAngle);
    const glm::vec3 center(settings.center[0], settings.center[1], settings.center[2]);
    const glm::mat4 placement = arcPlacement(center, settings.tilt, settings.azimuth);
    // transform recomputes the start direction and the radius from the moved start point,
    // which would change their last bits even for the identity
    if (placement != glm::mat4(1.0f))
        arc.transform(placement);
    return arc;
}
