#include "io/DxfReader.h"

#include "io/DxfCollector.h"
#include "io/DxfExpansion.h"
#include "io/DxfGroups.h"

#include <utility>

std::variant<DxfDrawing, ReadError> readDxf(std::string_view bytes, const std::string& fileName)
{
    auto groups = splitDxfGroups(bytes, fileName);
    if (auto* error = std::get_if<ReadError>(&groups))
        return *error;
    auto raw = collectDxfEntities(std::move(std::get<std::vector<DxfGroup>>(groups)), fileName);
    if (auto* error = std::get_if<ReadError>(&raw))
        return *error;
    auto drawing = expandDxfDrawing(std::get<DxfRawDrawing>(raw), fileName);
    // a drawing whose every entity had a fault says why the first could not be read
    if (const auto* read = std::get_if<DxfDrawing>(&drawing))
        if (read->arcs.empty() && read->lines.empty() && !read->skipped.faults.empty())
            return ReadError{fileName, read->skipped.faults.front().line, read->skipped.faults.front().message};
    return drawing;
}
