// Where each line of a G-code program starts: the reader reads them in order, and O words
// jump among them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Blocks run again (loops, calls back) and lines passed over again before a program is taken
// for one that never ends: about what a few hundred megabytes of plain G-code hold.
inline constexpr std::uint64_t kDefaultMaxGcodeRepeats = 10'000'000;

struct GcodeCursor {
    std::size_t at = 0; // the byte the line starts at
    int line = 1;       // its number, from 1
};

// The line at cursor without its line end (LF or CR LF) in text, where it starts in here,
// cursor moved to the next line; false past the last.
inline bool gcodeNextLine(std::string_view bytes, GcodeCursor& cursor, GcodeCursor& here, std::string_view& text)
{
    if (cursor.at >= bytes.size())
        return false;
    here = cursor;
    const std::size_t newline = bytes.find('\n', cursor.at);
    const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline;
    text = bytes.substr(cursor.at, end - cursor.at);
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    cursor = {end + 1, cursor.line + 1};
    return true;
}
