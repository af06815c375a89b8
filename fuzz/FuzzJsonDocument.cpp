// Any bytes as a JSON document ({"arcs": [...]} or one arc): the reader returns arcs or an
// error, and never crashes, hangs or leaks. Each input is also read by both of readArcJson's
// roads, which must agree to the bit, and the fast UTF-8 check pass nothing the byte-wise one refuses.
#include "io/ArcFile.h"

#include "fuzz/DifferentialJson.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readArcBytes(bytes, "fuzz.json");
    compareJsonRoads(bytes);
    return 0;
}
