// Any bytes as an ASCII DXF drawing: the reader returns arcs or an error, and never crashes,
// hangs or leaks, whatever dxflib is handed.
#include "io/ArcFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readArcBytes(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.dxf");
    return 0;
}
