// Which arc a click means: the one whose drawn curve passes nearest the cursor on screen.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "geometry/CircleArc.h"
#include "scene/SceneContent.h"

// The index of the arc of arcs whose curve, projected by viewProjection onto a framebuffer of
// width x height pixels, passes within maxPixels of pixel (x, y) (from the top-left corner), the
// nearest winning; -1 when none does. The curve is measured as a polyline within a quarter of a
// pixel of it, never finer than tessellateArc. Parts behind the eye are not seen, so never
// picked.
int pickArc(const std::vector<CircleArc>& arcs, const glm::dmat4& viewProjection, int width, int height,
            double x, double y, double maxPixels);
// The same, with each arc's sphereOf about origin given: only the arcs whose spheres reach near
// the cursor are measured.
int pickArc(const std::vector<CircleArc>& arcs, const std::vector<ArcSphere>& spheres, const glm::dvec3& origin,
            const glm::dmat4& viewProjection, int width, int height, double x, double y, double maxPixels);
