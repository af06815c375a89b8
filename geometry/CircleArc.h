// A circular arc in 3-D: centre, unit start direction, unit plane normal, radius and sweep.
// Angles are in degrees and run counter-clockwise seen from the side the normal points to.
#pragma once

#include <array>

#include "geometry/Geometry.h"

class CircleArc final : public Geometry {
public:
    // Normalises both directions (a zero vector gives not-a-number components); radius and
    // sweep are stored unchanged, whatever their sign or range.
    CircleArc(const glm::dvec3& center, const glm::dvec3& startDir, const glm::dvec3& normal,
              double radius, double sweepAngle);

    GeometryType getType() const override { return GeometryType::CircleArc; }
    // Stays a circular arc under any similarity: the centre moves as a point, the start
    // direction through m's linear part, whose stretch scales the radius (its sign kept). A
    // mirror flips the normal, so the arc still runs through the moved points in their order.
    void transform(const glm::dmat4& m) override;

    // The point of the arc's circle at angle degrees from startDir; any angle is accepted.
    // A negative radius puts it on the opposite side of the centre.
    glm::dvec3 getPoint(double angle) const;
    // getPoint(angle) less the centre, computed without the centre, so that it keeps every bit
    // however far the centre lies from the origin.
    glm::dvec3 getOffset(double angle) const;
    glm::dvec3 getStartPoint() const;
    glm::dvec3 getEndPoint() const;
    double getSweepRadians() const;

    // Corners of the smallest rectangle in the arc's plane that holds the whole arc, in outline
    // order 0-1-2-3: for a sweep up to half a turn either way corner 0 is the end point and 1 the
    // start point. A sweep of 360 or more either way laps the circle: its square. A negative
    // radius is bounded as the arc it draws. A zero radius, or any non-finite field, gives all
    // four corners at the centre.
    std::array<glm::dvec3, 4> getBoundingBox() const;
    // getBoundingBox's corners less the centre, worked out without it (all zero where it gives
    // the centre).
    std::array<glm::dvec3, 4> getBoundingBoxOffsets() const;

    // Whether every field is a finite number: only such an arc has points to draw.
    bool isFinite() const;

    glm::dvec3 center;
    glm::dvec3 startDir;
    glm::dvec3 normal;
    double radius;
    double sweepAngle;
};
