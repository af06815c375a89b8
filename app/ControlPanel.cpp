#include "app/ControlPanel.h"

#include "app/ArcFromSettings.h"
#include "app/ArcReportJson.h"
#include "app/Globals.h"
#include "app/PanelPlacement.h"
#include "app/PanelText.h"
#include "app/SceneContent.h"
#include "geometry/ArcReport.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <imgui_internal.h>

namespace text = panelText;

namespace {
// On a first run the panel stands in the column left of the start-up circle and its square
// (x 379 to 901 in a 1280 x 720 window) and is as tall as its widgets; a saved layout wins.
// Both times the content scale, as the font and the style are.
const ImVec2 kFirstUsePosition(8.0f, 8.0f);
const float kFirstUseWidth = 365.0f;

// The width left on this line for a widget followed by the reset button labelled id.
float widthBeforeReset(const char* id)
{
    const ImGuiStyle& style = ImGui::GetStyle();
    const float button = ImGui::CalcTextSize(id, nullptr, true).x + 2.0f * style.FramePadding.x;
    return ImGui::GetContentRegionAvail().x - button - style.ItemSpacing.x;
}

// A caption, then the next widget filling the line up to the reset button labelled resetId.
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

// A typed value past the largest double reads as infinity: keep the nearest finite one, so
// that every setting stays a number the geometry can measure.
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

// Where the camera's reset puts the eye: the start-up distance, or the one that framed the files.
double startDistance() { return glm::length(camera.initialState.pivot - camera.initialState.position); }

void drawCameraRows()
{
    sliderDouble(text::cameraDistance, &appSettings.cameraDistance, 3.0, 100.0);
    // a typed distance the camera cannot take shows as the one it does take
    appSettings.cameraDistance = Camera::clampDistance(appSettings.cameraDistance);
    if (ImGui::Button(text::resetDistance, ImVec2(0, 0)))
        appSettings.cameraDistance = startDistance();
    ImGui::SameLine(0, -1);
    if (ImGui::Button(text::resetView, ImVec2(0, 0))) {
        camera.reset();
        appSettings.cameraDistance = startDistance();
    }
}

void drawShapeRows()
{
    ImGui::BulletText("%s", text::arcShape);
    captionedSlider(text::radiusCaption, text::radiusSlider, &appSettings.radius, 1.0, 10.0,
                    text::radiusReset, kStartSettings.radius);
    captionedSlider(text::startAngleCaption, text::startAngleSlider, &appSettings.startAngle, 0.0,
                    360.0, text::startAngleReset, kStartSettings.startAngle);
    captionedSlider(text::sweepAngleCaption, text::sweepAngleSlider, &appSettings.sweepAngle, 0.0,
                    360.0, text::sweepAngleReset, kStartSettings.sweepAngle);
}

// A section header; opening or closing it fits the panel's height to what it now shows (a
// height of 0 asks the library to fit it), so that an opened section is seen whole.
bool section(const char* label)
{
    const bool open = ImGui::CollapsingHeader(label);
    if (ImGui::IsItemToggledOpen())
        ImGui::SetWindowSize(ImVec2(ImGui::GetWindowWidth(), 0.0f));
    return open;
}

void drawPlacementSection()
{
    if (!section(text::placement))
        return;
    caption(text::centerCaption, text::centerReset);
    ImGui::DragScalarN(text::centerField, ImGuiDataType_Double, appSettings.center, 3, 0.05f, nullptr,
                       nullptr, "%.3f", 0);
    for (double& coordinate : appSettings.center)
        keepFinite(coordinate);
    if (resetButton(text::centerReset)) {
        for (int i = 0; i < 3; ++i)
            appSettings.center[i] = kStartSettings.center[i];
    }
    captionedSlider(text::tiltCaption, text::tiltSlider, &appSettings.tilt, -180.0, 180.0,
                    text::tiltReset, kStartSettings.tilt);
    captionedSlider(text::azimuthCaption, text::azimuthSlider, &appSettings.azimuth, 0.0, 360.0,
                    text::azimuthReset, kStartSettings.azimuth);
}

// + 0.0 turns a negative zero (a tilt of -0 leaves some behind) into the 0 it means
void textVector(const char* format, const glm::dvec3& v) { ImGui::Text(format, v.x + 0.0, v.y + 0.0, v.z + 0.0); }

const char* directionText(ArcDirection direction)
{
    switch (direction) {
    case ArcDirection::CounterClockwise: return text::counterClockwise;
    case ArcDirection::Clockwise: return text::clockwise;
    case ArcDirection::None: break;
    }
    return text::noDirection;
}

// Where the selected arc came from, as far as its file says.
void drawSource(const FileArc& arc)
{
    const ArcSource& source = arc.source;
    if (!arc.name.empty())
        ImGui::Text(text::nameLine, arc.name.c_str());
    ImGui::Text(text::sourceLine, source.file.c_str(), source.line, source.entity.c_str());
    if (!source.handle.empty())
        ImGui::Text(text::handleLine, source.handle.c_str());
    if (!source.layer.empty())
        ImGui::Text(text::layerLine, source.layer.c_str());
    std::string blocks;
    for (const std::string& block : source.blockPath)
        blocks += (blocks.empty() ? "" : " / ") + block;
    if (!blocks.empty())
        ImGui::Text(text::blockLine, blocks.c_str());
}

// What the list calls an arc: its name, or where it came from.
std::string arcLabel(const FileArc& arc)
{
    if (!arc.name.empty())
        return arc.name;
    const std::size_t slash = arc.source.file.find_last_of('/');
    const std::string file = slash == std::string::npos ? arc.source.file : arc.source.file.substr(slash + 1);
    return file + ":" + std::to_string(arc.source.line) + " " + arc.source.entity;
}

// The scene's arcs that pass the filter, worked out again only when the filter or the scene
// changes: a drawing of 100,000 arcs must not be formatted every frame.
struct ArcListCache {
    std::string filter;
    int revision = -1;
    const SceneContent* scene = nullptr;
    std::vector<int> shown;
    std::vector<std::string> rows;
};

void refreshArcList(ArcListCache& cache, const SceneContent& scene, const ImGuiTextFilter& filter)
{
    if (cache.scene == &scene && cache.revision == scene.revision() && cache.filter == filter.InputBuf)
        return;
    cache = {filter.InputBuf, scene.revision(), &scene, {}, {}};
    for (std::size_t i = 0; i < scene.arcs().size(); ++i) {
        const FileArc& arc = scene.fileArc(i);
        char row[512];
        // an edited arc is marked, so that what a reload would undo can be seen
        const std::string label = (scene.isEdited(i) ? "* " : "") + arcLabel(arc);
        std::snprintf(row, sizeof row, text::arcRow, label.c_str(), arc.arc.radius, arc.arc.sweepAngle);
        if (filter.PassFilter(row)) {
            cache.shown.push_back(static_cast<int>(i));
            cache.rows.emplace_back(row);
        }
    }
}

// Every arc of the files, filtered; a click selects one. Only the rows in view are drawn.
void drawArcList()
{
    static ImGuiTextFilter filter;
    static ArcListCache cache;
    if (selection.scene == nullptr || !selection.scene->showsFiles())
        return;
    filter.Draw(text::arcFilter);
    refreshArcList(cache, *selection.scene, filter);
    const float rowHeight = ImGui::GetTextLineHeightWithSpacing();
    if (!ImGui::BeginChild(text::arcList, ImVec2(0.0f, rowHeight * 8.0f), true)) {
        ImGui::EndChild();
        return;
    }
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(cache.shown.size()), rowHeight);
    while (clipper.Step()) {
        for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) {
            const int arc = cache.shown[static_cast<std::size_t>(row)];
            ImGui::PushID(arc);
            if (ImGui::Selectable(cache.rows[static_cast<std::size_t>(row)].c_str(), arc == selection.arc))
                selection.arc = arc;
            ImGui::PopID();
        }
    }
    ImGui::EndChild();
}

// The open files: how many arcs each gave, what went wrong with its last reading, and a reload.
void drawFilesSection()
{
    if (openFiles.files.empty() || !section(text::filesSection))
        return;
    for (const OpenFile& file : openFiles.files) {
        ImGui::Text(text::fileLine, file.path.c_str(), file.arcs);
        if (file.gone)
            ImGui::TextWrapped("%s", text::fileGone);
        else if (!file.problem.empty())
            ImGui::TextWrapped("%s", file.problem.c_str());
        // said before it happens: a reload, by the button or a change on disk, drops the edits
        if (file.edited)
            ImGui::TextWrapped("%s", text::editedWarning);
        for (const std::string& skipped : file.skipped)
            ImGui::TextWrapped(text::skippedLine, skipped.c_str());
    }
    if (!openFiles.lastError.empty())
        ImGui::TextWrapped("%s", openFiles.lastError.c_str());
    if (ImGui::Button(text::reloadFiles, ImVec2(0, 0)))
        openFiles.reloadRequested = true;
    // as F does: the selection, or every file's arcs
    ImGui::SameLine(0, -1);
    if (ImGui::Button(text::frameView, ImVec2(0, 0)))
        selection.frameRequested = true;
    ImGui::SameLine(0, -1);
    if (ImGui::Button(text::exportJson, ImVec2(0, 0)))
        openFiles.exportRequested = true;
    if (!openFiles.exported.empty() && openFiles.exportProblem.empty())
        ImGui::Text(text::exportedLine, openFiles.exported.c_str());
    else if (!openFiles.exported.empty())
        ImGui::Text(text::notExportedLine, openFiles.exported.c_str(), openFiles.exportProblem.c_str());
    ImGui::Checkbox(text::showContext, &openFiles.showContext);
    drawArcList();
}

void drawMeasurementSection()
{
    if (!section(text::measurements))
        return;
    // among files the section reads the selected arc; without them, the settings' arc
    if (selection.amongFiles && !selection.selected) {
        ImGui::Text("%s", text::noSelection);
        return;
    }
    const ArcReport report = measureArc(selection.amongFiles ? selection.selected->arc : arcFromSettings(appSettings));
    if (selection.amongFiles)
        drawSource(*selection.selected);
    ImGui::Text(text::rectangleLine, report.width, report.height, report.area);
    for (int i = 0; i < 4; ++i) {
        const glm::dvec3& c = report.corners[static_cast<std::size_t>(i)];
        ImGui::Text(text::cornerLine, i, c.x + 0.0, c.y + 0.0, c.z + 0.0);
    }
    textVector(text::startPointLine, report.startPoint);
    textVector(text::endPointLine, report.endPoint);
    ImGui::Text(text::directionLine, directionText(report.direction));
    ImGui::Text(text::lengthsLine, report.chordLength, report.arcLength, report.segments);
    if (ImGui::Button(text::copyJson, ImVec2(0, 0))) {
        // a selected arc is copied with its source, as --json FILE prints it
        const FileArc* arc = selection.amongFiles ? &*selection.selected : nullptr;
        ImGui::SetClipboardText(
            (arc ? arcReportsJson({{report, arc->name, arc->color, arc->source}}) : arcReportJson(report)).c_str());
    }
    ImGui::SameLine(0, -1);
    if (ImGui::Button(text::saveImage, ImVec2(0, 0)))
        sceneExport.requested = true;
}

// The last line: how to export, then what the last export did. It is always there, so the
// panel keeps its layout, and it shows with the sections closed, where F12 works too.
void drawExportLine()
{
    const SceneExportResult& last = sceneExport.last;
    if (!last.attempted)
        ImGui::Text("%s", text::exportHint);
    else if (last.saved)
        ImGui::Text(text::savedLine, last.fileName.c_str());
    else
        ImGui::Text(text::notSavedLine, last.fileName.c_str(), last.problem.c_str());
}

// Shrinking the window, or a layout saved in a larger one, can leave the title bar outside it,
// and with it the only handle to move the panel back: bring it in, once the window holds it.
void keepTitleBarInside(const ImGuiIO& io)
{
    const ImVec2 position = ImGui::GetWindowPos();
    const PanelRect inside = titleBarInside(
        {position.x, position.y, ImGui::GetWindowWidth(), ImGui::GetFrameHeight()},
        io.DisplaySize.x, io.DisplaySize.y);
    if (inside.x != position.x || inside.y != position.y)
        ImGui::SetWindowPos(ImVec2(inside.x, inside.y));
}

// A saved layout the window cannot show, which would be written back at every exit, is set
// aside once, before the panel first appears, for the first-use one: a size of 5000 x 5000, a
// negative one, or one the library could not read ("nan"), which it leaves at 0. It has read
// the layout by now: it does so in the first NewFrame.
bool savedLayoutUnusable(const ImGuiIO& io)
{
    if (ImGui::FindWindowByName(text::title) != nullptr)
        return false;
    const ImGuiWindowSettings* saved = ImGui::FindWindowSettings(ImHashStr(text::title));
    if (saved == nullptr)
        return false;
    const auto f = [](short value) { return static_cast<float>(value); };
    return !savedPanelUsable({f(saved->Pos.x), f(saved->Pos.y), f(saved->Size.x), f(saved->Size.y)},
                             io.DisplaySize.x, io.DisplaySize.y);
}

// Which sections are open is not saved, so a panel saved tall with both open would start as an
// empty box over the scene: at its first frame its height is fitted, as a toggle fits it.
void fitHeightWhenAppearing()
{
    if (ImGui::IsWindowAppearing())
        ImGui::SetWindowSize(ImVec2(ImGui::GetWindowWidth(), 0.0f));
}
} // namespace

void drawControlPanel(ImGuiIO& io)
{
    const float scale = panelLook.scale;
    const ImGuiCond firstUse = savedLayoutUnusable(io) ? ImGuiCond_Always : ImGuiCond_FirstUseEver;
    ImGui::SetNextWindowPos(ImVec2(kFirstUsePosition.x * scale, kFirstUsePosition.y * scale), firstUse);
    ImGui::SetNextWindowSize(ImVec2(kFirstUseWidth * scale, 0.0f), firstUse);
    ImGui::Begin(text::title, nullptr, 0);
    fitHeightWhenAppearing();
    // at the first panel the saved layout has just been read
    if (windowSizeChanged) {
        keepTitleBarInside(io);
        windowSizeChanged = false;
    }
    ImGui::ColorEdit3(text::backgroundColor, appSettings.backgroundColor, 0);
    drawCameraRows();
    drawShapeRows();
    uiWantCaptureMouse = io.WantCaptureMouse;
    uiWantsText = io.WantTextInput;
    uiWantsKeyboard = io.WantCaptureKeyboard;
    uiWantsEscape = io.WantTextInput ||
                    ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
    ImGui::Text(text::frameRate, static_cast<double>(1000.0f / io.Framerate),
                static_cast<double>(io.Framerate));
    drawPlacementSection();
    drawMeasurementSection();
    drawFilesSection();
    drawExportLine();
    ImGui::End();
}
