// Which arc a click means: the one whose drawn curve passes nearest the cursor on screen.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "geometry/CircleArc.h"

// The index of the arc of arcs whose segments (as tessellateArc draws them), projected by
// viewProjection onto a framebuffer of width x height pixels, pass within maxPixels of pixel
// (x, y) (from the top-left corner), the nearest winning; -1 when none does. Parts behind the
// eye are not seen, so never picked.
int pickArc(const std::vector<CircleArc>& arcs, const glm::dmat4& viewProjection, int width, int height,
            double x, double y, double maxPixels);
