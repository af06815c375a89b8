// Geometry as the interleaved float arrays the drawables upload; pure CPU work, no GL.
#pragma once

#include <vector>

#include "geometry/Line.h"
#include "geometry/Point.h"

// Positions go up relative to origin: the difference is taken in double and only then rounded to
// float, so that geometry far from the world's origin keeps its shape on the GPU.

// x, y, z of each start, then of each end: two 12-byte vertices per line.
std::vector<float> packLineVertices(const std::vector<Line>& lines, const glm::dvec3& origin);

// x, y, z of each position, then its size: one 16-byte vertex per point.
std::vector<float> packPointVertices(const std::vector<Point>& points, const glm::dvec3& origin);
