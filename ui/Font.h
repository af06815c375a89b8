// The panel's font, added so that no bad file can abort or crash the interface library.
#pragma once

#include <string>

#include <imgui.h>

enum class GlyphSet {
    // the library's Latin range and every character of the panel's own texts (PanelText.h):
    // all the panel can show, as its fields take ASCII only
    Panel,
    // the library's full Chinese ranges, some 21,000 glyphs
    Full,
};

// Adds the font file at path, 18 pixels high times scale, with the glyphs of set, and builds the
// atlas with builder (null: the library's default). Returns false when the file is missing or
// unreadable, or the builder rejects it: the library's default font, times scale, is built
// instead.
bool addPanelFont(ImGuiIO& io, const std::string& path, float scale, const ImFontBuilderIO* builder,
                  GlyphSet set);

// Frees what the atlas holds only to build its texture, once that texture is uploaded: the font
// file's bytes and the atlas's pixels, in both formats. Rebuilding starts from the file again.
void releaseFontBuildData(ImGuiIO& io);
