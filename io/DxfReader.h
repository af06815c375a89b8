// Reads an ASCII DXF drawing (R12 to 2018) into world-space arcs and context lines: ARC,
// CIRCLE, the bulges of LWPOLYLINE and 2-D POLYLINE, LINE and straight polyline segments,
// through nested INSERTs of blocks. Pure: bytes in, drawing or error out.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "io/DxfDrawing.h"
#include "io/ReadError.h"

// fileName is only used in messages and in each arc's source. Binary DXF, DWG, anything that
// is not DXF and malformed or cut-short files give an error with the line it concerns. An entity
// with a fault of its own (a bad number, no radius, an undefined block...) is left out and
// counted; a drawing of nothing else is an error, the first of those faults.
std::variant<DxfDrawing, ReadError> readDxf(std::string_view bytes, const std::string& fileName);
