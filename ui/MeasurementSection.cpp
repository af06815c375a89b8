#include "ui/MeasurementSection.h"

#include <string>

#include <imgui.h>

#include "geometry/ArcReport.h"
#include "io/ArcReportJson.h"
#include "scene/ArcFromSettings.h"
#include "ui/CoordinateDigits.h"
#include "ui/PanelText.h"
#include "ui/ReferenceRows.h"
#include "ui/Widgets.h"

namespace text = panelText;

namespace {
// The report's points were shown with 10 digits: no fewer now, and more where the scene's extent needs them.
constexpr int kPointDigits = 10;

// + 0.0 turns a negative zero (a tilt of -0 leaves some behind) into the 0 it means
void textVector(const char* format, const glm::dvec3& v, double extent)
{
    const auto digits = [&](double c) { return coordinateDigits(c, extent, kPointDigits); };
    ImGui::Text(format, digits(v.x), v.x + 0.0, digits(v.y), v.y + 0.0, digits(v.z), v.z + 0.0);
}

void textCorner(int i, const glm::dvec3& c, double extent)
{
    const auto digits = [&](double v) { return coordinateDigits(v, extent, kPointDigits); };
    ImGui::Text(text::cornerLine, i, digits(c.x), c.x + 0.0, digits(c.y), c.y + 0.0, digits(c.z), c.z + 0.0);
}

// what a billionth is kept of in the coordinates shown
double sceneExtent(const SceneContent& scene) { return 2.0 * scene.bounds().radius; }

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
void drawSource(const ArcSource& source, const std::string& name)
{
    if (!name.empty())
        ImGui::Text(text::nameLine, name.c_str());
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

void drawProblems(ArcProblems problems)
{
    std::string words;
    for (const std::string_view word : problemWords(problems))
        words += (words.empty() ? "" : ", ") + std::string(word);
    if (!words.empty())
        ImGui::TextWrapped(text::problemsLine, words.c_str());
}

void drawReport(const ArcReport& report, double extent)
{
    ImGui::Text(text::rectangleLine, report.width, report.height, report.area);
    for (int i = 0; i < 4; ++i)
        textCorner(i, report.corners[static_cast<std::size_t>(i)], extent);
    textVector(text::startPointLine, report.startPoint, extent);
    textVector(text::endPointLine, report.endPoint, extent);
    ImGui::Text(text::directionLine, directionText(report.direction));
    if (report.rise != 0.0)
        ImGui::Text(text::riseLine, report.rise);
    ImGui::Text(text::lengthsLine, report.chordLength, report.arcLength, report.segments);
}

void drawSelectionReport(const AppSettings& settings, const SceneContent& scene, int selectedArc,
                         SceneRequests& requests)
{
    // among files the section reads the selected arc; without them, the settings' arc
    const bool amongFiles = scene.showsFiles();
    const bool selected = selectedArc >= 0 && selectedArc < static_cast<int>(scene.arcs().size());
    if (amongFiles && !selected) {
        ImGui::Text("%s", text::noSelection);
        return;
    }
    const FileArc* arc = amongFiles ? &scene.fileArc(static_cast<std::size_t>(selectedArc)) : nullptr;
    const ArcFile* file = amongFiles ? &scene.openFiles()[scene.fileOf(static_cast<std::size_t>(selectedArc))] : nullptr;
    const ArcReport report = arc ? measureArc(arc->arc, arc->rise) : measureArc(arcFromSettings(settings));
    const ArcSource source = arc ? sourceOf(*file, *arc) : ArcSource{};
    if (arc) {
        drawSource(source, nameOf(*file, *arc));
        drawProblems(arc->problems);
    }
    drawReport(report, sceneExtent(scene));
    if (ImGui::Button(text::copyJson, ImVec2(0, 0))) {
        // a selected arc is copied with its source, as --json FILE prints it
        ImGui::SetClipboardText(
            (arc ? fileArcReportJson(*file, scene.placeOf(static_cast<std::size_t>(selectedArc)).second)
                 : arcReportJson(report))
                .c_str());
    }
    ImGui::SameLine(0, -1);
    if (ImGui::Button(text::saveImage, ImVec2(0, 0)))
        requests.exportPicture = true;
}
} // namespace

void drawMeasurementSection(AppSettings& settings, const SceneContent& scene, int selectedArc,
                            SceneRequests& requests, const ReferenceReadout& references, Measuring& measuring,
                            ExportPlace& exportPlace)
{
    if (!section(text::measurements))
        return;
    drawSelectionReport(settings, scene, selectedArc, requests);
    drawReferenceRows(settings, references, measuring, sceneExtent(scene));
    drawExportFolder(exportPlace, "measurements");
}
