// How the arcs' compute passes split their arcs into work groups.
#pragma once

#include <cstddef>

#include "render/Gl.h"

// Invocations a group, the most GL promises, and the local size the passes' shaders declare:
// llvmpipe runs each group on one of its threads and pays a start for each, which at 64 a group
// was a good part of the detail pass over 100,000 arcs.
inline constexpr GLuint kArcGroupSize = 1024;

inline GLuint groupsFor(std::size_t items)
{
    return static_cast<GLuint>((items + kArcGroupSize - 1) / kArcGroupSize);
}
