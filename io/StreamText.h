// A stream read whole, as `arcview - --json` reads standard input: its lines as the live viewer
// takes them (arcs, context, hello, steps, clear; a sync has no one to answer), made into a file.
// Pure.
#pragma once

#include <string>
#include <string_view>

#include "io/ArcFile.h"

// The most a stream's line may hold; a longer one is left out, said as the live link says it.
inline constexpr std::size_t kMaxStreamLineBytes = std::size_t{1} << 20;

// Whether text that is JSON reads as a stream: its first value is one line and not a document
// {"arcs": [...]}; else it is read as a file is.
bool readsAsStream(std::string_view text);

// What the lines make; a last line without its newline is read as the others are. The arcs' file is the name a hello gave, else name; what a line left out
// is said once a reason, "NAME:LINE[:COLUMN]: reason", among the file's warnings.
ArcFile readStreamText(std::string_view text, const std::string& name);
