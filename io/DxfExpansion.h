// The third pass: blocks inserted (nested, rotated, scaled, mirrored, arrayed), OCS placed in
// the world, polyline bulges turned into arcs. Pure double math on the collected entities.
#pragma once

#include <string>
#include <variant>

#include "io/DxfDrawing.h"
#include "io/DxfRawDrawing.h"
#include "io/ReadError.h"

// A block that inserts itself, directly or through others, is an error naming it, at the line
// of the INSERT that closes the loop; so is a drawing whose references expand to more than
// maxExpandedEntities entities, at the model-space entity that passes the limit. Skipped (and
// counted by reason): INSERTs of undefined blocks, arcs that a non-uniform scale would make
// ellipses, polyface meshes, zero radii, scales or extrusions.
std::variant<DxfDrawing, ReadError> expandDxfDrawing(const DxfRawDrawing& raw,
                                                     const std::string& fileName);

constexpr long long maxExpandedEntities = 2'000'000;
