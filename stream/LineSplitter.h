// Cutting one source's bytes into lines, numbered from 1, with a limit on a line's length that
// costs no memory past it: a longer line is refused where it passes the limit and the rest of it
// skipped unread, and reading resumes at the next line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class LineSplitter {
public:
    // maxLineBytes: the most bytes a line may hold before its LF (a CR included).
    explicit LineSplitter(std::size_t maxLineBytes) : maxLineBytes(maxLineBytes) {}

    // Calls visitor.line(text, number) for each line completed by bytes (text without its LF
    // and a CR before it, valid during the call) and visitor.tooLong(number) once for a line
    // passing the limit; that line is not given.
    template <class Visitor> void feed(std::string_view bytes, Visitor& visitor);

    // The number of a line begun and not ended (cut off if input ends now), or 0. A line
    // refused as too long is not counted again here.
    long long unfinishedLine() const { return pending.empty() || skipping ? 0 : lineNumber + 1; }
    // Bytes held for the unfinished line.
    std::size_t heldBytes() const { return pending.size(); }

private:
    template <class Visitor> void complete(std::string_view text, Visitor& visitor);

    std::size_t maxLineBytes;
    std::string pending;
    bool skipping = false; // inside a refused line, up to its LF
    long long lineNumber = 0; // lines ended so far
};

template <class Visitor> void LineSplitter::feed(std::string_view bytes, Visitor& visitor)
{
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        if (!skipping && pending.size() + piece.size() > maxLineBytes) {
            skipping = true;
            pending.clear();
            visitor.tooLong(lineNumber + 1);
        }
        if (end == std::string_view::npos) {
            if (!skipping)
                pending.append(piece);
            return;
        }
        if (skipping) {
            skipping = false;
            ++lineNumber;
        } else if (pending.empty()) {
            complete(piece, visitor); // the whole line in this chunk: no copy
        } else {
            pending.append(piece);
            complete(pending, visitor);
            pending.clear();
        }
        bytes.remove_prefix(end + 1);
    }
}

template <class Visitor> void LineSplitter::complete(std::string_view text, Visitor& visitor)
{
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    visitor.line(text, ++lineNumber);
}
