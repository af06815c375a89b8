// Where the camera stands to see a whole scene: its bounding sphere just inside the view.
#pragma once

// The distance from a sphere's centre at which the sphere touches the nearer pair of the view's
// edges, for a vertical field of view of fovDegrees and a width / height of aspect. A radius of
// 0 gives 0.
double framingDistance(double radius, double fovDegrees, double aspect);
