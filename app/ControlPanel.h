// The control panel: edits the settings and publishes whether the interface wants the mouse.
#pragma once

#include <imgui.h>

// Call between ImGui::NewFrame and ImGui::Render.
void drawControlPanel(ImGuiIO& io);
