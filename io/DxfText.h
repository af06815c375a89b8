// Strings of a DXF file (layer and block names) as UTF-8. Files from AutoCAD 2007 (AC1021)
// on are UTF-8; older ones use the code page their header names in $DWGCODEPAGE, and any
// version may spell a character as \U+XXXX.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "io/DxfGroups.h"

// The offset of the first byte of text that does not start or continue a UTF-8 character (an
// overlong form, a surrogate or beyond U+10FFFF included), npos when all of it is UTF-8.
std::size_t firstInvalidUtf8(std::string_view text);

class DxfText {
public:
    // The encoding the header states; ANSI_1252 for an old file that names none. ANSI_NNN and
    // DOSNNN are code page NNN.
    static DxfText fromHeader(const std::vector<DxfGroup>& groups);

    // Always valid UTF-8: bytes the encoding does not allow become U+FFFD, as do all bytes
    // past ASCII of a code page that cannot be converted.
    std::string toUtf8(std::string_view text) const;

    // Whether the drawing's text is UTF-8 (AutoCAD 2007 on), which its bytes must then be.
    bool isUtf8() const { return codePage_.empty(); }
    // The $DWGCODEPAGE as the header writes it when it names one that cannot be converted, and
    // the line of that value; empty when the code page is known.
    const std::string& unknownCodePage() const { return unknownCodePage_; }
    int codePageLine() const { return codePageLine_; }

private:
    explicit DxfText(std::string codePage) : codePage_(std::move(codePage)) {}
    std::string codePage_; // an iconv name; empty for UTF-8
    std::string unknownCodePage_;
    int codePageLine_ = 0;
};
