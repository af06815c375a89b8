// The views a geometry is checked from: along the world's axes (Z up, as drawings have it), the
// isometric one, and straight at an arc's plane.
#pragma once

#include <glm/glm.hpp>

enum class StandardView : int {
    Top = 0,    // down -Z, +Y up on screen
    Bottom = 1, // up +Z, -Y up: +X stays to the right
    Front = 2,  // along +Y, +Z up
    Back = 3,   // along -Y, +Z up
    Right = 4,  // along -X, +Z up
    Left = 5,   // along +X, +Z up
    Isometric = 6, // from the front, right and top corner (1, -1, 1), +Z up
    ArcPlane = 7,  // along the arc's normal, towards it, its start direction to the right
};

// Where the eye looks, and what is up on screen: a unit line of sight and a unit up at right
// angles to it.
struct ViewDirections {
    glm::dvec3 front;
    glm::dvec3 up;
};

// The directions of any view but ArcPlane (which gives Top's).
ViewDirections standardViewDirections(StandardView view);
// Looking against normal at the plane of an arc, startDir (in that plane) to the right, so the
// arc runs counter-clockwise on screen as it does about its normal. Both are unit vectors.
ViewDirections arcPlaneDirections(const glm::dvec3& normal, const glm::dvec3& startDir);
// The opposite view, looking the other way; Isometric and ArcPlane are their own.
StandardView oppositeView(StandardView view);
