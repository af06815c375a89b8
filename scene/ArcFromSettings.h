// The one road from the settings to the arc: the scene, the measurements, the command line's
// report and the screenshots all take their arc from here.
#pragma once

#include "scene/AppSettings.h"
#include "geometry/CircleArc.h"

// The arc of the radius, start angle and sweep in the world XY plane, turned into the settings'
// plane (arcPlacement) about the settings' centre. The arc echoes what was
// asked: its centre, radius (a negative one too, whatever the plane) and sweep are the
// settings' own values, bit for bit.
CircleArc arcFromSettings(const AppSettings& settings);

// The other way: the settings whose arc is arc, everything but the shape taken from base. The
// tilt is in [0, 180] and the azimuth in (-180, 180]; an arc facing +Z or -Z has azimuth 0. For
// a finite arc, arcFromSettings of the result is arc again up to rounding.
AppSettings settingsOfArc(const CircleArc& arc, const AppSettings& base);
