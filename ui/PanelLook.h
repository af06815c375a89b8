// What the panel's font and style are built from.
#pragma once

#include <string>

#include "ui/Font.h"

struct PanelLook {
    // the window's content scale (2 on a screen of twice the usual density) that the font's
    // pixel size and the style's sizes are multiplied by
    float scale = 1.0f;
    // set by the content-scale callback; the next frame rebuilds font and style for scale
    bool scaleChanged = false;
    std::string fontPath;
    // null: the interface library's default builder
    const ImFontBuilderIO* fontBuilder = nullptr;
    GlyphSet glyphs = GlyphSet::Panel;
};
