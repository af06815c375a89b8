// The report of an arc as one JSON document: what the panel's copy button and the command
// line's --json write.
#pragma once

#include <string>

#include "geometry/ArcReport.h"

// Pretty-printed, ending in a newline. Every number is written with the fewest digits that read
// back as the same double; a non-finite one is written as null. The arc's direction is
// "counterclockwise" or "clockwise" about its normal, or "none" for a zero sweep.
std::string arcReportJson(const ArcReport& report);
