// An arc as a chain of separate segments, about one per degree of sweep.
#pragma once

#include <vector>

#include "geometry/CircleArc.h"
#include "geometry/Line.h"

// Upper bound on the segments of one arc: a hundred full turns at one segment per degree.
// Longer sweeps share this many segments evenly, so a typed-in sweep of any size costs a
// bounded amount of work and memory.
constexpr int kMaxArcSegments = 36000;

// Segments for a sweep given in radians: truncated degrees as single-precision arithmetic
// yields them (one less than the whole degrees for many sweeps), at most kMaxArcSegments.
// Zero for negative, not-a-number and infinite sweeps.
int arcSegmentCount(float sweepRadians);

// Segment i runs from angle i * step to i * step + step, from the arc's start point on.
// An arc with a non-finite radius yields no segments.
std::vector<Line> tessellateArc(const CircleArc& arc);
