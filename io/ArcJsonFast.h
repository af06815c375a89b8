// A fast road for the common JSON file of arcs, through simdjson's On-Demand parser: a file
// that is clean (valid JSON, every arc valid, no member that is not read or is unknown, no limit
// near) is read at the speed of memory; anything else is left to readArcJson's own road.
#pragma once

#include <optional>
#include <string_view>

#include "io/ArcJsonReader.h"

// The arcs of a clean file, exactly as readArcJsonSax gives them (the same doubles, names,
// colours, indices and lines); nullopt for any other file, however slight its fault, which
// readArcJsonSax must then read for its warnings and errors. A report (a member "arc") is
// left to that road too. Pure.
std::optional<ArcJsonFile> readCleanArcJson(std::string_view bytes);

// One line of arcs, as readCleanArcJson reads a file of that one line; faster for many lines
// read one at a time on one thread.
std::optional<ArcJsonFile> readCleanArcJsonLine(std::string_view line);
