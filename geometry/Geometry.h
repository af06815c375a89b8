// The family of geometric value types, and the transforms they share.
#pragma once

#include <glm/glm.hpp>

enum class GeometryType : int {
    Generic = 0,
    Point = 1,
    Line = 2,
    CircleArc = 5,
};

// Primitives are plain values kept by concrete type; nothing is destroyed through a
// Geometry reference, hence no virtual destructor.
class Geometry {
public:
    virtual GeometryType getType() const { return GeometryType::Generic; }
    virtual void transform(const glm::dmat4& m) = 0;

protected:
    Geometry() = default;
    Geometry(const Geometry&) = default;
    Geometry(Geometry&&) = default;
    Geometry& operator=(const Geometry&) = default;
    Geometry& operator=(Geometry&&) = default;
    ~Geometry() = default;
};

// Geometry is held in double precision; floats appear only where vertices go to the GPU.

// x, y, z of m * (p, 1); the w of the product is dropped, not divided by.
glm::dvec3 transformPoint(const glm::dvec3& p, const glm::dmat4& m);

// The normal carried through the inverse transpose of m's upper 3x3, renormalised.
glm::dvec3 transformNormal(const glm::dvec3& n, const glm::dmat4& m);
