// A position with a drawing size in pixels.
#pragma once

#include "geometry/Geometry.h"

class Point final : public Geometry {
public:
    explicit Point(const glm::dvec3& position) : position(position) {}

    GeometryType getType() const override { return GeometryType::Point; }
    void transform(const glm::dmat4& m) override;

    glm::dvec3 position;
    float size = 6.0f;
};
