// A segment between two points; the unit in which arcs and rectangles reach the GPU.
#pragma once

#include "geometry/Geometry.h"

class Line final : public Geometry {
public:
    Line(const glm::dvec3& start, const glm::dvec3& end) : start(start), end(end) {}

    GeometryType getType() const override { return GeometryType::Line; }
    void transform(const glm::dmat4& m) override;

    glm::dvec3 start;
    glm::dvec3 end;
};
