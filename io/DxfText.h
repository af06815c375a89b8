// Strings of a DXF file (layer and block names) as UTF-8. Files from AutoCAD 2007 (AC1021)
// on are UTF-8; older ones use the code page their header names in $DWGCODEPAGE, and any
// version may spell a character as \U+XXXX.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "io/DxfGroups.h"

class DxfText {
public:
    // The encoding the header states; ANSI_1252 for an old file that names none.
    static DxfText fromHeader(const std::vector<DxfGroup>& groups);

    // Always valid UTF-8: bytes the encoding does not allow become U+FFFD.
    std::string toUtf8(std::string_view text) const;

private:
    explicit DxfText(std::string codePage) : codePage_(std::move(codePage)) {}
    std::string codePage_; // an iconv name; empty for UTF-8
};
