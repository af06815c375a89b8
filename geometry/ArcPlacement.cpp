#include "geometry/ArcPlacement.h"

#include "geometry/Degrees.h"

glm::dmat4 arcPlacement(const glm::dvec3& center, double tiltDegrees, double azimuthDegrees)
{
    // built from exact sines and cosines rather than glm::rotate, whose radians make a quarter
    // turn leave 6e-17 behind
    const SinCos t = sinCosDegrees(tiltDegrees);
    const SinCos a = sinCosDegrees(azimuthDegrees);
    const glm::dmat3 tilt(1.0, 0.0, 0.0, 0.0, t.cos, t.sin, 0.0, -t.sin, t.cos);
    const glm::dmat3 azimuth(a.cos, a.sin, 0.0, -a.sin, a.cos, 0.0, 0.0, 0.0, 1.0);
    glm::dmat4 placement(azimuth * tilt);
    placement[3] = glm::dvec4(center, 1.0);
    return placement;
}
