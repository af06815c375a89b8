// The second pass: dxflib turns the checked groups into entities, which are collected as the
// file states them (OCS, blocks apart), each with the line and handle of its "0" group.
// The only file that talks to dxflib.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "io/DxfGroups.h"
#include "io/DxfRawDrawing.h"
#include "io/ReadError.h"

// Paper space (group 67 = 1, blocks *Paper_Space...) is left out and counted as skipped, as
// are entities with a fault of their own. dxflib sees only the sections and the records the
// reader takes: it trusts the counts of others (a SPLINE's knots, a LEADER's vertices) and
// allocates what they say. An LWPOLYLINE whose vertex count (group 90) does not match its
// vertices is an error.
std::variant<DxfRawDrawing, ReadError> collectDxfEntities(std::vector<DxfGroup> groups,
                                                          const std::string& fileName);
