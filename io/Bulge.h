// The circular arc a polyline segment with a bulge describes, in the polyline's own plane.
#pragma once

#include <glm/glm.hpp>

struct BulgeArc {
    glm::dvec2 center{0.0};
    double radius = 0.0;
    double startDegrees = 0.0; // direction from centre to the segment's start point
    // Signed: positive runs counter-clockwise from the start point to the end point, negative
    // clockwise. |sweep| = 4 atan |bulge|, so |sweep| < 360.
    double sweepDegrees = 0.0;
};

// bulge = tan(sweep / 4), DXF group 42 of the segment's first vertex. A zero bulge or
// coincident points have no arc: the result then has radius 0.
BulgeArc bulgeArc(const glm::dvec2& start, const glm::dvec2& end, double bulge);
