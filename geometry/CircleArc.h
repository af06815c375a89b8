// A circular arc in 3-D: centre, unit start direction, unit plane normal, radius and sweep.
// Angles are in degrees and run counter-clockwise seen from the side the normal points to.
#pragma once

#include <array>

#include "geometry/Geometry.h"

class CircleArc final : public Geometry {
public:
    // Normalises both directions (a zero vector gives not-a-number components); radius and
    // sweep are stored unchanged, whatever their sign or range.
    CircleArc(const glm::vec3& center, const glm::vec3& startDir, const glm::vec3& normal,
              float radius, float sweepAngle);

    GeometryType getType() const override { return GeometryType::CircleArc; }
    // Stays a circular arc under any matrix: the radius becomes the distance from the moved
    // centre to the moved start point.
    void transform(const glm::mat4& m) override;

    // The point of the arc's circle at angle degrees from startDir; any angle is accepted.
    glm::vec3 getPoint(float angle) const;
    glm::vec3 getStartPoint() const;
    glm::vec3 getEndPoint() const;
    float getSweepRadians() const;

    // Corners of the smallest rectangle in the arc's plane that holds the whole arc, in outline
    // order 0-1-2-3. A sweep of 360 or more either way laps the circle: its square. A negative
    // radius draws the arc of the positive radius from the opposite start direction, and is
    // bounded as that arc. A zero radius, or any non-finite field, gives all four corners at
    // the centre.
    std::array<glm::vec3, 4> getBoundingBox() const;

    // Whether every field is a finite number: only such an arc has points to draw.
    bool isFinite() const;

    glm::vec3 center;
    glm::vec3 startDir;
    glm::vec3 normal;
    float radius;
    float sweepAngle;
};
