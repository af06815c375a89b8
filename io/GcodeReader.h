// G-code toolpaths (.nc, .ngc, .gcode, .tap) in the RS274/NGC dialect LinuxCNC reads, the part
// of it that places arcs: G0/G1 as context lines, G2/G3 as arcs, with the planes, units,
// distance modes, G92 and G54-G59 offsets that move them. The one place that knows modal state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "io/ArcFile.h"
#include "io/GcodeLines.h"

// The arcs of a G-code file, each with its line and N number (the source's handle, "N10").
// A word the reader does not know is named once in warnings and passed over; an arc a
// controller refuses (an R too short for its chord, no centre) is left out and counted in
// skipped, the first of each reason named. A line that is not G-code (a word without a
// number, a comment left open, a line over the DXF reader's limit) refuses the file at that
// line. Reading stops at M2, M30 or a second '%'. Pure.
// Expressions, parameters (io/GcodeParameters.h) and O words (io/GcodeFlow.h) are read as
// LinuxCNC reads them; maxRepeats bounds the blocks that loops and calls run again.
std::variant<ArcFile, ReadError> readGcode(std::string_view bytes, const std::string& path,
                                           std::uint64_t maxRepeats = kDefaultMaxGcodeRepeats);
