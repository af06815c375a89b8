// An arc as a chain of separate segments, about one per degree of sweep.
#pragma once

#include <vector>

#include "geometry/CircleArc.h"
#include "geometry/Line.h"

// Segments for a sweep of sweepRadians >= 0: truncated degrees as single-precision arithmetic
// yields them (one less than the whole degrees for many sweeps). Zero for negative,
// not-a-number and infinite sweeps.
int arcSegmentCount(float sweepRadians);

// The segments tessellateArc makes of arc: none for a zero sweep or a non-finite arc, at least
// one for any other sweep, however small, and 360 for a sweep of a full turn or more either way.
int arcSegmentCount(const CircleArc& arc);

// Segment i runs from angle i * step to (i + 1) * step, from the arc's start point on;
// counter-clockwise about the normal for a positive sweep, clockwise for a negative one. A sweep
// of a full turn or more draws the circle once. Consecutive segments share their end points
// exactly, and the last one ends exactly at the end point (at the start point for a lap).
std::vector<Line> tessellateArc(const CircleArc& arc);
