// Where an arc starts and ends and which way it runs there: what its end marks are drawn from.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "geometry/CircleArc.h"

// Single precision, relative to the arc's centre, as vertices go to the GPU.
struct ArcEnds {
    glm::vec3 start;
    glm::vec3 end;
    // unit length, along the direction of travel at the end: counter-clockwise about the normal
    // for a positive sweep, clockwise for a negative one
    glm::vec3 endTangent;
};

// The ends of CircleArc::getPoint(0) and getPoint(sweepAngle); a full turn ends where it starts.
// None where the arc draws nothing: a zero sweep or radius, any non-finite field.
std::optional<ArcEnds> arcEnds(const CircleArc& arc);
// The same, relative to origin instead of the arc's centre (the difference taken in double); of
// a helix rising by rise (geometry/Helix.h), its end raised and its tangent climbing with it.
std::optional<ArcEnds> arcEnds(const CircleArc& arc, const glm::dvec3& origin, double rise = 0.0);
