// Seeded random arcs for the tests that measure many: centres in a box of the given half sides
// about the origin, radii 0.5 to 3, random planes and start directions, sweeps either way up
// to a full turn.
#pragma once

#include <random>

#include <glm/glm.hpp>

#include "geometry/CircleArc.h"

class RandomArcs {
public:
    explicit RandomArcs(unsigned seed) : random(seed) {}

    CircleArc next(const glm::dvec3& halfSides)
    {
        const glm::dvec3 normal = glm::normalize(glm::dvec3(unit(), unit(), unit()));
        const glm::dvec3 start = glm::normalize(glm::cross(normal, glm::dvec3(unit(), unit(), 1.0)));
        const glm::dvec3 centre = glm::dvec3(unit(), unit(), unit()) * halfSides;
        const double radius = 1.75 + 1.25 * unit();
        return CircleArc(centre, start, normal, radius, 360.0 * unit());
    }
    // from -1 to 1
    double unit() { return uniform(random); }

private:
    std::mt19937 random;
    std::uniform_real_distribution<double> uniform{-1.0, 1.0};
};
