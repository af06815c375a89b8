// The near and far planes of the projection, chosen so that nothing of the scene is clipped away
// wherever the camera is, in either projection.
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

// The same for a parallel view, which has no eye to keep in front of: clipPlanesFor's planes,
// the near one moved back (behind the eye if need be) until it holds the whole scene, whose
// centre lies centreDepth along the line of sight and reaches radius about it.
ClipPlanes parallelClipPlanesFor(double pivotDistance, double reach, double centreDepth, double radius);
