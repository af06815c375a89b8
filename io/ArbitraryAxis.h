// DXF's Arbitrary Axis Algorithm: the object coordinate system (OCS) an entity with a given
// extrusion direction is written in. Pure double math.
#pragma once

#include <glm/glm.hpp>

// Columns: the OCS x, y and z axes in world coordinates, all unit length; z is the normalised
// extrusion. The extrusion must not be the zero vector (the result is then not a number).
glm::dmat3 arbitraryAxis(const glm::dvec3& extrusion);
