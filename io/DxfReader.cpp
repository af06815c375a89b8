#include "io/DxfReader.h"

#include "io/DxfCollector.h"
#include "io/DxfExpansion.h"
#include "io/DxfGroups.h"

std::variant<DxfDrawing, ReadError> readDxf(std::string_view bytes, const std::string& fileName)
{
    auto groups = splitDxfGroups(bytes, fileName);
    if (auto* error = std::get_if<ReadError>(&groups))
        return *error;
    auto raw = collectDxfEntities(std::get<std::vector<DxfGroup>>(groups), fileName);
    if (auto* error = std::get_if<ReadError>(&raw))
        return *error;
    return expandDxfDrawing(std::get<DxfRawDrawing>(raw), fileName);
}
