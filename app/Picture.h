// --screenshot: one picture of the scene, with or without the panel, drawn off screen at exactly
// the size asked and written to a file, with no window and no display needed.
#pragma once

#include "app/CommandLine.h"
#include "ui/Font.h"
#include "io/ArcFile.h"

// For CommandLine::Action::Screenshot, with the panel's font holding glyphs, of files' arcs
// framed (none: the settings' arc). Returns the exit
// code: 0, or 1 when the picture cannot be drawn or written (the reason is on standard error,
// in one line).
int drawPicture(const CommandLine& command, GlyphSet glyphs, std::vector<ArcFile> files);
