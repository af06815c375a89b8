#include "ui/FilesSection.h"

#include <imgui.h>

#include "ui/PanelText.h"
#include "ui/Widgets.h"

namespace text = panelText;

namespace {
void drawFile(const OpenFile& file)
{
    ImGui::Text(text::fileLine, file.path().c_str(), file.arcs);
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

void drawButtons(const ExportResult& exported, SceneRequests& requests)
{
    if (ImGui::Button(text::reloadFiles, ImVec2(0, 0)))
        requests.reloadFiles = true;
    // as F does: the selection, or every file's arcs
    ImGui::SameLine(0, -1);
    if (ImGui::Button(text::frameView, ImVec2(0, 0)))
        requests.frame = true;
    ImGui::SameLine(0, -1);
    if (ImGui::Button(text::exportJson, ImVec2(0, 0)))
        requests.exportJson = true;
    if (exported.saved)
        ImGui::Text(text::exportedLine, exported.fileName.c_str());
    else if (exported.attempted)
        ImGui::Text(text::notExportedLine, exported.fileName.c_str(), exported.problem.c_str());
}
} // namespace

void drawFilesSection(const OpenFiles& files, const SceneContent& scene, AppSettings& settings, ArcList& list,
                      int& selectedArc, SceneRequests& requests)
{
    if (files.files.empty() || !section(text::filesSection))
        return;
    for (const OpenFile& file : files.files)
        drawFile(file);
    if (!files.lastError.empty())
        ImGui::TextWrapped("%s", files.lastError.c_str());
    drawButtons(files.jsonExport, requests);
    ImGui::Checkbox(text::showContext, &settings.showDrawingLines);
    drawArcList(list, scene, selectedArc);
}
