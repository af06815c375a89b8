// The one road from the settings to the arc: the scene, the measurements, the command line's
// report and the screenshots all take their arc from here.
#pragma once

#include "app/AppSettings.h"
#include "geometry/CircleArc.h"

// Built in the world XY plane about the origin from the radius, start angle and sweep, then
// moved to the settings' plane and centre with CircleArc::transform. In the start-up plane the
// arc is not moved at all, so it keeps its last bits.
CircleArc arcFromSettings(const AppSettings& settings);
