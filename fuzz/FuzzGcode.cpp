// Any bytes as a G-code program: the reader returns arcs or an error with its line, and never
// crashes, hangs or leaks, whatever modal state the words leave behind, however its loops and
// calls nest.
#include "io/ArcFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // the bound on what loops and calls run again is the same code at any size: a smaller one
    // lets an endless loop end within the fuzzer's time for one input under the sanitizers
    ReadOptions options;
    options.maxGcodeRepeats = 100'000;
    readArcBytes(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.ngc", options);
    return 0;
}
