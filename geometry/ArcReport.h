// The measurements of an arc that a person checking geometry code reads: its rectangle, its
// ends, its lengths, which way it runs and how it is drawn.
#pragma once

#include <array>

#include "geometry/CircleArc.h"

enum class ArcDirection { CounterClockwise, Clockwise, None };

struct ArcReport {
    CircleArc arc;
    // CircleArc::getBoundingBox; width runs from corner 0 to 1, height from corner 1 to 2
    std::array<glm::dvec3, 4> corners;
    double width;
    double height;
    double area;
    glm::dvec3 startPoint;
    glm::dvec3 endPoint;
    double chordLength;
    // |radius| times the sweep in radians: a sweep past a full turn counts every lap
    double arcLength;
    // about the normal, from the start point to the end point; None for a zero sweep
    ArcDirection direction;
    // the segments the arc is drawn with (geometry/Helix.h's helixSegmentCount)
    int segments;
    // a helix's climb along the normal from start to end (geometry/Helix.h); 0 for an arc
    double rise = 0.0;
};

// Pure. Lengths are worked out from the radius and the sweep, not from the corners, so they
// keep full precision however far the arc lies from the origin. Not-a-number where the arc has
// no finite points, or where a value does not fit a double. Of a helix rising by rise, the
// rectangle is the arc's in its plane, and the end point, chord and length are the helix's.
ArcReport measureArc(const CircleArc& arc, double rise = 0.0);
