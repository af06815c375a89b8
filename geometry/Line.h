// A segment between two points; the unit in which arcs and rectangles reach the GPU.
#pragma once

#include "geometry/Geometry.h"

class Line final : public Geometry {
public:
    Line(const glm::vec3& start, const glm::vec3& end) : start(start), end(end) {}

    GeometryType getType() const override { return GeometryType::Line; }
    void transform(const glm::mat4& m) override;

    glm::vec3 start;
    glm::vec3 end;
};
