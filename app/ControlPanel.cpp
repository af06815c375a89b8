#include "app/ControlPanel.h"

#include "app/Globals.h"

namespace {
// Wide and tall enough that every widget shows on a first run; a saved layout wins.
const ImVec2 kFirstUseSize(540.0f, 260.0f);

void arcSlider(const char* caption, const char* sliderId, float* value, float lo, float hi,
               const char* resetId, float resetValue)
{
    ImGui::Text("%s", caption);
    ImGui::SameLine(0, -1);
    ImGui::SliderFloat(sliderId, value, lo, hi, "%.3f", 0);
    ImGui::SameLine(0, -1);
    if (ImGui::Button(resetId, ImVec2(0, 0)))
        *value = resetValue;
}
} // namespace

void drawControlPanel(ImGuiIO& io)
{
    ImGui::SetNextWindowSize(kFirstUseSize, ImGuiCond_FirstUseEver);
    ImGui::Begin("控制面板", nullptr, 0);
    ImGui::ColorEdit3("背景颜色", appSettings.backgroundColor, 0);
    ImGui::SliderFloat("相机距离", &appSettings.cameraDistance, 3.0f, 100.0f, "%.3f", 0);
    if (ImGui::Button("重置相机距离", ImVec2(0, 0)))
        appSettings.cameraDistance = 10.0f;
    ImGui::SameLine(0, -1);
    if (ImGui::Button("重置相机视角", ImVec2(0, 0))) {
        camera.reset();
        appSettings.cameraDistance = 10.0f;
    }
    ImGui::BulletText("圆弧形状");
    arcSlider("圆弧半径：", "##圆弧半径：", &appSettings.radius, 1.0f, 10.0f, "重置##radius", 3.0f);
    arcSlider("起始角度：", "##起始角度：", &appSettings.startAngle, 0.0f, 360.0f, "重置##startAngle", 0.0f);
    arcSlider("扫过角度：", "##扫过角度：", &appSettings.sweepAngle, 0.0f, 360.0f, "重置##sweepAngle", 360.0f);
    uiWantCaptureMouse = io.WantCaptureMouse;
    ImGui::Text("Application average %.3f ms/frame (%.1f FPS)", 1000.0f / io.Framerate,
                static_cast<double>(io.Framerate));
    ImGui::End();
}
