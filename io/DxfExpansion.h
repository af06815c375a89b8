// The third pass: blocks inserted (nested, rotated, scaled, mirrored, arrayed), OCS placed in
// the world, polyline bulges turned into arcs. Pure double math on the collected entities.
#pragma once

#include <string>
#include <variant>

#include "io/DxfDrawing.h"
#include "io/DxfRawDrawing.h"
#include "io/ReadError.h"

// Errors: the loops and the size that checkBlockReferences (io/DxfBlockCheck.h) finds.
// Skipped, and counted by reason: INSERTs of undefined blocks, arcs that a non-uniform scale
// would make ellipses, polyface meshes, zero or negative radii, zero scales or extrusions, and
// placements that overflow a double.
std::variant<DxfDrawing, ReadError> expandDxfDrawing(const DxfRawDrawing& raw,
                                                     const std::string& fileName);
