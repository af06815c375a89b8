// Where an arc built in the world XY plane about the origin is moved to: a plane and a centre.
#pragma once

#include <glm/glm.hpp>

// The rigid motion that turns the world XY plane by tiltDegrees about the world X axis, then by
// azimuthDegrees about the world Z axis (both right-handed), and moves the origin to center.
// Zero angles and a zero centre give the identity exactly; multiples of 90 degrees turn exactly,
// and the translation column is center itself.
glm::dmat4 arcPlacement(const glm::dvec3& center, double tiltDegrees, double azimuthDegrees);
