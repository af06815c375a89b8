#include "ui/Widgets.h"

#include <cmath>
#include <limits>

#include <imgui.h>

namespace {
// The width left on this line for a widget followed by the reset button labelled id.
float widthBeforeReset(const char* id)
{
    const ImGuiStyle& style = ImGui::GetStyle();
    const float button = ImGui::CalcTextSize(id, nullptr, true).x + 2.0f * style.FramePadding.x;
    return ImGui::GetContentRegionAvail().x - button - style.ItemSpacing.x;
}
} // namespace

void caption(const char* text, const char* resetId)
{
    ImGui::Text("%s", text);
    ImGui::SameLine(0, -1);
    ImGui::SetNextItemWidth(widthBeforeReset(resetId));
}

bool resetButton(const char* id)
{
    ImGui::SameLine(0, -1);
    return ImGui::Button(id, ImVec2(0, 0));
}

void keepFinite(double& value)
{
    if (std::isinf(value))
        value = std::copysign(std::numeric_limits<double>::max(), value);
}

bool sliderDouble(const char* id, double* value, double lo, double hi)
{
    const bool changed = ImGui::SliderScalar(id, ImGuiDataType_Double, value, &lo, &hi, "%.3f", 0);
    keepFinite(*value);
    return changed;
}

void captionedSlider(const char* captionText, const char* sliderId, double* value, double lo, double hi,
                     const char* resetId, double resetValue)
{
    caption(captionText, resetId);
    sliderDouble(sliderId, value, lo, hi);
    if (resetButton(resetId))
        *value = resetValue;
}

bool section(const char* label)
{
    const bool open = ImGui::CollapsingHeader(label);
    // a height of 0 asks the library to fit it
    if (ImGui::IsItemToggledOpen())
        ImGui::SetWindowSize(ImVec2(ImGui::GetWindowWidth(), 0.0f));
    return open;
}
