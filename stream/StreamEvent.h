// What the reading thread tells the drawing thread about a source besides its lines.
#pragma once

#include <string>
#include <string_view>

// A source of lines: a client connection or standard input. Ids start at 1 and are never
// reused while the server lives; 0 is none.
using SourceId = unsigned;

struct StreamEvent {
    enum class Kind {
        Connected,   // text: the source's name until its hello ("client N", "standard input")
        Named,       // text: the name its hello gave
        Ended,       // text: empty at end of input, else why reading stopped
        LineCut,     // line: the last line, cut off by the end of input and dropped
        LineTooLong, // line: refused at the limit; reading resumes at the next line
        LineFailed,  // line, text: the parse function threw; the line is dropped
    };
    Kind kind;
    SourceId source = 0;
    long long line = 0; // 1-based number of the line in its source; 0 where no line is meant
    std::string text;
};

// A complete line as the parse function sees it: its bytes before the LF (a CR before it
// removed), its source and its number there. The text lives only for the call.
struct StreamLineRef {
    SourceId source = 0;
    long long number = 0;
    std::string_view text;
};
