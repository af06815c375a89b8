// The panel's font, added so that no bad file can abort or crash the interface library.
#pragma once

#include <string>

#include <imgui.h>

// Adds the font file at path, 18 pixels high times scale, and builds the atlas with builder
// (null: the library's default). Returns false when the file is missing or unreadable, or the
// builder rejects it: the library's default font, times scale, is built instead.
bool addPanelFont(ImGuiIO& io, const std::string& path, float scale, const ImFontBuilderIO* builder);
