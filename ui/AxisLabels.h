// The corner triad's X, Y and Z, written past the tips of the axes the scene draws there.
#pragma once

#include <imgui.h>

#include "camera/Camera.h"

// Call between ImGui::NewFrame and ImGui::Render: behind every window of the panel.
void drawAxisLabels(const ImGuiIO& io, const Camera& camera);
