// Any bytes as the lines a client sends the viewer: each line parses to a message or a reason it
// is left out, and never crashes, hangs or leaks. A line that is not valid UTF-8 or JSON is the
// client's mistake, not the viewer's. A line read alone gives what the file of that line does.
#include "io/StreamMessage.h"

#include "fuzz/DifferentialJson.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        parseStreamMessage(bytes.substr(0, end));
        compareJsonRoads(bytes.substr(0, end));
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return 0;
}
