#include "ui/SettingsRows.h"

#include <imgui.h>

#include "ui/PanelText.h"
#include "ui/Widgets.h"

namespace text = panelText;

namespace {
// Where the camera's reset puts the eye: the start-up distance, or the one that framed the files.
double startDistance(const Camera& camera)
{
    return glm::length(camera.initialState.pivot - camera.initialState.position);
}
} // namespace

void drawCameraRows(Camera& camera, AppSettings& settings, SliderPress& press)
{
    sliderDouble(text::cameraDistance, &settings.cameraDistance, 3.0, 100.0, press);
    // a typed distance the camera cannot take shows as the one it does take
    settings.cameraDistance = Camera::clampDistance(settings.cameraDistance);
    if (ImGui::Button(text::resetDistance, ImVec2(0, 0)))
        settings.cameraDistance = startDistance(camera);
    ImGui::SameLine(0, -1);
    if (ImGui::Button(text::resetView, ImVec2(0, 0))) {
        camera.reset();
        settings.cameraDistance = startDistance(camera);
    }
}

void drawShapeRows(AppSettings& settings, SliderPress& press)
{
    ImGui::BulletText("%s", text::arcShape);
    captionedSlider(text::radiusCaption, text::radiusSlider, &settings.radius, 1.0, 10.0, text::radiusReset,
                    kStartSettings.radius, press);
    captionedSlider(text::startAngleCaption, text::startAngleSlider, &settings.startAngle, 0.0, 360.0,
                    text::startAngleReset, kStartSettings.startAngle, press);
    captionedSlider(text::sweepAngleCaption, text::sweepAngleSlider, &settings.sweepAngle, 0.0, 360.0,
                    text::sweepAngleReset, kStartSettings.sweepAngle, press);
}

void drawPlacementSection(AppSettings& settings, SliderPress& press)
{
    if (!section(text::placement))
        return;
    caption(text::centerCaption, text::centerReset);
    ImGui::DragScalarN(text::centerField, ImGuiDataType_Double, settings.center, 3, 0.05f, nullptr, nullptr, "%.3f",
                       0);
    typeValueTip();
    for (double& coordinate : settings.center)
        keepFinite(coordinate);
    if (resetButton(text::centerReset)) {
        for (int i = 0; i < 3; ++i)
            settings.center[i] = kStartSettings.center[i];
    }
    captionedSlider(text::tiltCaption, text::tiltSlider, &settings.tilt, -180.0, 180.0, text::tiltReset,
                    kStartSettings.tilt, press);
    captionedSlider(text::azimuthCaption, text::azimuthSlider, &settings.azimuth, 0.0, 360.0, text::azimuthReset,
                    kStartSettings.azimuth, press);
}
