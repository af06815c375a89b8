#include "ui/AxisLabels.h"

#include "camera/AxisTriadLayout.h"
#include "ui/PanelText.h"

namespace text = panelText;

namespace {
// as the triad draws its axes
const ImU32 kLabelColors[3] = {IM_COL32(255, 0, 0, 255), IM_COL32(0, 204, 0, 255), IM_COL32(26, 77, 255, 255)};
const char* const kLabels[3] = {text::axisX, text::axisY, text::axisZ};
// how far past its tip a label's middle stands, in framebuffer pixels
constexpr double kLabelGapPixels = 9.0;
} // namespace

void drawAxisLabels(const ImGuiIO& io, const Camera& camera)
{
    const ImVec2 scale = io.DisplayFramebufferScale;
    const double framebufferHeight = static_cast<double>(io.DisplaySize.y * scale.y);
    const glm::dvec2 centre = triadCentre(static_cast<int>(io.DisplaySize.x * scale.x));
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    for (const TriadAxis& axis : triadAxes(camera.getViewMatrix(), kTriadLengthPixels)) {
        const double length = glm::length(axis.tip);
        // an axis seen end on has no direction of its own: its label stands above and to the right
        const glm::dvec2 outwards = length > 1.0 ? axis.tip / length : glm::dvec2(0.7071, 0.7071);
        const glm::dvec2 at = centre + axis.tip + outwards * kLabelGapPixels;
        const char* label = kLabels[axis.axis];
        const ImVec2 size = ImGui::CalcTextSize(label);
        const ImVec2 topLeft(static_cast<float>(at.x) / scale.x - size.x * 0.5f,
                             static_cast<float>(framebufferHeight - at.y) / scale.y - size.y * 0.5f);
        list->AddText(topLeft, kLabelColors[axis.axis], label);
    }
}
