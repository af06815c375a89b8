// The panel's font, added so that no bad file can abort or crash the interface library.
#pragma once

#include <imgui.h>

// Adds fonts/MiSans-Regular.ttf at 18 pixels with the full Chinese glyph ranges and builds the
// atlas with builder (null: the library's default). A missing or unreadable file, or one the
// builder rejects, leaves the library's default font instead.
void addPanelFont(ImGuiIO& io, const ImFontBuilderIO* builder);
