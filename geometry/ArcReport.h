// The measurements of an arc that a person checking geometry code reads: its rectangle, its
// ends, its lengths and how it is drawn.
#pragma once

#include <array>

#include "geometry/CircleArc.h"

struct ArcReport {
    CircleArc arc;
    // CircleArc::getBoundingBox; width runs from corner 0 to 1, height from corner 1 to 2
    std::array<glm::vec3, 4> corners;
    float width;
    float height;
    float area;
    glm::vec3 startPoint;
    glm::vec3 endPoint;
    float chordLength;
    // |radius| times the sweep in radians: a sweep past a full turn counts every lap
    float arcLength;
    // the segments the arc is drawn with (arcSegmentCount)
    int segments;
};

// Pure; not-a-number where the arc has no finite points.
ArcReport measureArc(const CircleArc& arc);
