// A helix: the curve of a CircleArc that climbs along its normal by rise from its start to its
// end, in proportion to the angle swept, over every turn of its sweep (a G-code arc whose third
// axis moves). A rise of 0 is the arc itself. Pure.
#pragma once

#include <array>

#include "geometry/CircleArc.h"

// The arc's point at angle degrees from its start, raised by rise * angle / sweepAngle along the
// normal; with a zero or non-finite sweep, not raised.
glm::dvec3 helixPoint(const CircleArc& arc, double rise, double angle);
// helixPoint less the centre, worked out without it (CircleArc::getOffset).
glm::dvec3 helixOffset(const CircleArc& arc, double rise, double angle);

// The sweep a curve draws, degrees: a flat arc's held to a turn either way (past it, it only laps
// its circle), a helix's whole, every turn climbing.
double drawnSweepOf(const CircleArc& arc, double rise);

// The segments the curve is drawn with: arcSegmentCount for a flat arc, about one a degree of
// the whole sweep for a helix (at least one; none where the arc draws nothing).
int helixSegmentCount(const CircleArc& arc, double rise);

// The arc's rectangle (getBoundingBox) and the same raised by rise: the eight corners of a box
// that holds the whole helix, the rectangle's first.
std::array<glm::dvec3, 8> helixBoxCorners(const CircleArc& arc, double rise);

// |radius| times the sweep in radians, and the rise, at right angles: the helix's length.
double helixLength(const CircleArc& arc, double rise);
