// Arcs on the GPU: each arc's tessellated segments, and one point at each arc's centre.
#pragma once

#include <vector>

#include "geometry/CircleArc.h"
#include "render/LineDrawable.h"
#include "render/PointDrawable.h"

class CircleArcDrawable {
public:
    // Vertices relative to origin (see VertexPacking).
    void update(const CircleArc& arc, const glm::dvec3& origin = glm::dvec3(0.0));
    void update(const std::vector<CircleArc>& arcs, const glm::dvec3& origin = glm::dvec3(0.0));
    void drawPoints() { pointDrawable.draw(); }
    void drawLines() { lineDrawable.draw(); }

    // The arc's segments from its start to its end; reads no member.
    static std::vector<Line> tessellateCircleArc(CircleArc arc);

    PointDrawable pointDrawable;
    LineDrawable lineDrawable;
};
