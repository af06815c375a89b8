// Before any block is placed: whether the drawing's block references loop, and how many
// entities they expand to. Each block is counted once, so this is cheap however deep they nest.
#pragma once

#include <optional>
#include <string>

#include "io/DxfRawDrawing.h"
#include "io/ReadError.h"

constexpr long long maxExpandedEntities = 2'000'000;
// Deeper chains of blocks inserting blocks are refused: no drawing needs them, and placing them
// would recurse as deep.
constexpr int maxBlockNesting = 256;

// "block "A" inserts itself [through "B", ...]" at the INSERT that closes the first loop met
// from the model space, "blocks nested more than ... deep" at the INSERT past maxBlockNesting,
// or "the drawing's block references expand to more than ..." at the model-space entity that
// passes maxExpandedEntities, counting each INSERT (and each cell of a MINSERT grid) as one
// besides what it inserts; nullopt when none.
std::optional<ReadError> checkBlockReferences(const DxfRawDrawing& raw,
                                              const std::string& fileName);
