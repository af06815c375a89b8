// How far apart a reference grid's lines lie, following the zoom.
#pragma once

#include <glm/glm.hpp>

// The smallest of 1, 2 and 5 times a power of ten, in world units, whose lines stand at least
// minPixels apart where one world unit spans pixelsPerUnit pixels. Both must be positive and
// finite; otherwise the result is 1.
double gridSpacing(double pixelsPerUnit, double minPixels);

// How many framebuffer pixels one world unit from point along unitDirection spans through
// viewProjection, in a framebuffer of width x height pixels. 0 where point lies behind the eye.
double pixelsPerUnit(const glm::dmat4& viewProjection, const glm::dvec3& point, const glm::dvec3& unitDirection,
                     int width, int height);
