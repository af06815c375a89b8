// The near and far planes of the perspective projection, chosen so that nothing of the scene is
// clipped away wherever the camera is.
#pragma once

struct ClipPlanes {
    double nearPlane;
    double farPlane;
};

// pivotDistance: from the eye to the pivot; reach: from the eye to the farthest point of the
// scene, both in world units. The near plane stays in front of the pivot however close the eye
// comes, the far plane lies past the whole scene; the start-up view keeps 0.1 and 100. For a
// far scene the near plane moves out to a millionth of the far one, where the pivot allows.
ClipPlanes clipPlanesFor(double pivotDistance, double reach);
