#include "app/Scene.h"

#include "app/ArcFromSettings.h"
#include "app/ArcPicking.h"
#include "app/DataFiles.h"
#include "app/ExportName.h"
#include "app/FileReports.h"
#include "app/Globals.h"
#include "app/PngFile.h"
#include "app/SceneExport.h"
#include "app/SceneProjection.h"
#include "camera/Framing.h"
#include "geometry/ArcEnds.h"
#include "geometry/ArcTessellation.h"
#include "render/StencilMark.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace {
constexpr glm::vec3 kCentreColor(0.0f, 0.0f, 0.0f);
constexpr glm::vec3 kArcColor(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 kBoxColor(0.0f, 0.0f, 1.0f);
constexpr glm::vec3 kContextColor(0.25f, 0.25f, 0.25f);
constexpr glm::vec3 kSelectedColor(1.0f, 0.8f, 0.0f);
// how near the cursor a click must pass an arc to pick it, in framebuffer pixels
constexpr double kPickPixels = 5.0;

// A file as the panel lists it, just read.
OpenFile statusOf(const ArcFile& file)
{
    OpenFile status{file.path, static_cast<int>(file.arcs.size()), {}, false, false, {}};
    for (const auto& [reason, count] : file.skipped)
        status.skipped.push_back(std::to_string(count) + " (" + reason + ")");
    return status;
}
} // namespace

Scene::Scene(const std::string& dataPrefix, std::vector<ArcFile> files)
    : pointProgram{{GL_VERTEX_SHADER, dataPrefix + dataFiles::pointVertex},
                   {GL_GEOMETRY_SHADER, dataPrefix + dataFiles::pointGeometry},
                   {GL_FRAGMENT_SHADER, dataPrefix + dataFiles::pointFragment}},
      lineProgram{{GL_VERTEX_SHADER, dataPrefix + dataFiles::lineVertex},
                  {GL_FRAGMENT_SHADER, dataPrefix + dataFiles::lineFragment}},
      markProgram{{GL_VERTEX_SHADER, dataPrefix + dataFiles::markVertex},
                  {GL_GEOMETRY_SHADER, dataPrefix + dataFiles::markGeometry},
                  {GL_FRAGMENT_SHADER, dataPrefix + dataFiles::markFragment}},
      content(std::move(files))
{
    openFiles = {};
    for (const ArcFile& file : content.openFiles()) {
        watches.emplace_back(file.path);
        openFiles.files.push_back(statusOf(file));
    }
}

void Scene::drawFrame(int width, int height)
{
    const float* background = appSettings.backgroundColor;
    glClearColor(background[0], background[1], background[2], background[3]);
    // the stencil bits go with the depth bits: clearing both clears whole words of the packed
    // buffer, and the arc's stencil mark needs them cleared anyway
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // a minimised window has no framebuffer; keep the projection and point size finite
    if (width == 0 || height == 0) {
        width = 1;
        height = 1;
    }
    reloadChangedFiles();
    openDroppedFiles(width, height);
    answerRequests(width, height);
    editSelectedArc();
    exportIfAsked();
    camera.setDistance(appSettings.cameraDistance);
    // the arcs and their rectangles are tessellated and uploaded only when they were shaped
    // anew; the vertices go up relative to the scene's centre, where floats are finest
    if (content.update(appSettings))
        upload();

    const glm::mat4 mvp = sceneMvp(camera, width, height, content.bounds(), content.origin());

    // a program that did not link has been reported; using it would only raise GL errors
    if (pointProgram.isLinked()) {
        pointProgram.use();
        pointProgram.setMat4("mvp", mvp);
        pointProgram.setVec2("screenSize", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
        pointProgram.setVec3("color", kCentreColor);
        circleArcDrawable.drawPoints();
    }
    if (lineProgram.isLinked()) {
        lineProgram.use();
        lineProgram.setMat4("mvp", mvp);
        // a drawing's own lines lie under its arcs
        if (content.showsFiles() && openFiles.showContext) {
            lineProgram.setVec3("color", kContextColor);
            contextDrawable.draw();
        }
        lineProgram.setVec3("color", kArcColor);
        // where the arc touches its rectangle both lie at the same depth: the arc wins
        StencilMark arcOverBox;
        circleArcDrawable.drawLines();
        // an arc of a colour of its own goes over its green self: same segments, same depths
        glDepthFunc(GL_LEQUAL);
        for (auto& [colour, lines] : colouredArcs) {
            lineProgram.setVec3("color", colour);
            lines->draw();
        }
        glDepthFunc(GL_LESS);
        // the marks sit on the arc, and win over the rectangle as the arc does
        if (markProgram.isLinked()) {
            markProgram.use();
            // the marks' positions are relative to the arc's centre, which is the frame's origin
            markProgram.setMat4("mvp", mvp);
            markProgram.setVec2("screenSize", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
            markProgram.setVec3("color", kArcColor);
            arcEndMarks.draw();
            lineProgram.use();
        }
        arcOverBox.holdMarked();
        // mvp is shared by both
        lineProgram.setVec3("color", kBoxColor);
        bboxDrawable.draw();
    }
    drawSelection(mvp);
}

void Scene::drawSelection(const glm::mat4& mvp)
{
    if (selection.arc != shownSelection) {
        shownSelection = selection.arc;
        const bool any = shownSelection >= 0 && shownSelection < static_cast<int>(content.arcs().size());
        selection.selected.reset();
        if (any && content.showsFiles())
            selection.selected = content.fileArc(static_cast<std::size_t>(shownSelection));
        const std::vector<CircleArc> selected =
            any ? std::vector<CircleArc>{content.arcs()[static_cast<std::size_t>(shownSelection)]} : std::vector<CircleArc>{};
        selectedArcDrawable.update(selected.empty() ? std::vector<Line>{} : tessellateArc(selected.front()),
                                   content.origin());
        selectedBoxDrawable.update(
            any ? std::vector<Line>(content.boxLines().begin() + 4 * shownSelection,
                                    content.boxLines().begin() + 4 * shownSelection + 4)
                : std::vector<Line>{},
            content.origin());
    }
    if (shownSelection < 0 || !lineProgram.isLinked())
        return;
    // drawn again over itself: the same segments at the same depths pass an equal test
    glDepthFunc(GL_LEQUAL);
    lineProgram.use();
    lineProgram.setMat4("mvp", mvp);
    lineProgram.setVec3("color", kSelectedColor);
    StencilMark arcOverBox;
    selectedArcDrawable.draw();
    arcOverBox.holdMarked();
    selectedBoxDrawable.draw();
    glDepthFunc(GL_LESS);
}

void Scene::answerRequests(int width, int height)
{
    selection.amongFiles = content.showsFiles();
    selection.scene = &content;
    const int count = static_cast<int>(content.arcs().size());
    if (selection.step != 0 && content.showsFiles() && count > 0) {
        // from nothing selected, Tab starts at the first arc and Shift+Tab at the last
        const int from = selection.arc < 0 ? (selection.step > 0 ? -1 : 0) : selection.arc;
        selection.arc = ((from + selection.step) % count + count) % count;
    }
    selection.step = 0;
    // a click picks in a scene of files; the one arc of the settings is not picked
    if (selection.pickRequested) {
        selection.pickRequested = false;
        if (content.showsFiles())
            selection.arc = pickArc(content.arcs(), sceneViewProjection(camera, width, height, content.bounds()),
                                    width, height, selection.pickX, selection.pickY, kPickPixels);
    }
    if (selection.frameRequested) {
        selection.frameRequested = false;
        const bool any = selection.arc >= 0 && selection.arc < static_cast<int>(content.arcs().size());
        frame(any ? boundsOf(content.arcs()[static_cast<std::size_t>(selection.arc)]) : content.bounds(), width,
              height);
    }
}

void Scene::upload()
{
    const glm::dvec3& origin = content.origin();
    circleArcDrawable.update(content.arcs(), origin);
    bboxDrawable.update(content.boxLines(), origin);
    std::vector<ArcEnds> ends;
    ends.reserve(content.arcs().size());
    for (const CircleArc& arc : content.arcs()) {
        if (const std::optional<ArcEnds> end = arcEnds(arc, origin))
            ends.push_back(*end);
    }
    arcEndMarks.update(ends);
    if (content.showsFiles())
        contextDrawable.update(content.contextLines(), origin);
    uploadColouredArcs();
}

void Scene::uploadColouredArcs()
{
    std::map<std::array<float, 3>, std::vector<Line>> byColour;
    if (content.showsFiles()) {
        for (std::size_t i = 0; i < content.arcs().size(); ++i) {
            const std::optional<glm::vec3>& colour = content.fileArc(i).color;
            if (!colour)
                continue;
            std::vector<Line>& lines = byColour[{colour->r, colour->g, colour->b}];
            const std::vector<Line> segments = tessellateArc(content.arcs()[i]);
            lines.insert(lines.end(), segments.begin(), segments.end());
        }
    }
    colouredArcs.clear();
    for (const auto& [colour, lines] : byColour) {
        colouredArcs.emplace_back(glm::vec3(colour[0], colour[1], colour[2]), std::make_unique<LineDrawable>());
        colouredArcs.back().second->update(lines, content.origin());
    }
}

namespace {
double fittedDistance(const SceneBounds& bounds, double fovDegrees, int width, int height)
{
    const double aspect = static_cast<double>(std::max(width, 1)) / static_cast<double>(std::max(height, 1));
    const double fitted = framingDistance(bounds.radius, fovDegrees, aspect);
    return Camera::clampDistance(fitted > 0.0 ? fitted : kStartSettings.cameraDistance);
}
} // namespace

void Scene::frameAll(int width, int height)
{
    const SceneBounds& bounds = content.bounds();
    const double distance = fittedDistance(bounds, camera.getFov(), width, height);
    camera = Camera(bounds.center + glm::dvec3(0.0, 0.0, distance), bounds.center, glm::dvec3(0.0, 1.0, 0.0));
    appSettings.cameraDistance = distance;
}

void Scene::frame(const SceneBounds& bounds, int width, int height)
{
    camera.moveTo(bounds.center);
    appSettings.cameraDistance = fittedDistance(bounds, camera.getFov(), width, height);
}

bool Scene::reloadChangedFiles()
{
    const bool all = openFiles.reloadRequested;
    openFiles.reloadRequested = false;
    bool changed = false;
    for (std::size_t i = 0; i < watches.size(); ++i) {
        FileWatch& watch = watches[i];
        OpenFile& status = openFiles.files[i];
        const bool settled = watch.settledChange();
        // a file that is gone keeps its last arcs on screen, and says so once
        if (!watch.exists()) {
            changed = changed || !status.gone;
            status.gone = true;
            continue;
        }
        if (!settled && !all && !status.gone)
            continue;
        status.gone = false;
        auto read = readArcFile(watch.path());
        if (const auto* error = std::get_if<ReadError>(&read)) {
            const std::string line = readErrorLine(*error);
            if (line != status.problem)
                std::fputs(line.c_str(), stderr);
            changed = changed || line != status.problem;
            status.problem = line;
            continue;
        }
        ArcFile& file = std::get<ArcFile>(read);
        status = statusOf(file);
        content.replaceFile(i, std::move(file));
        changed = true;
    }
    if (changed) {
        // the selection stays where the arc still is; the highlight and the settings are taken
        // from the new reading
        if (selection.arc >= static_cast<int>(content.arcs().size()))
            selection.arc = -1;
        shownSelection = -2;
        settingsSelection = -2;
    }
    return changed;
}

void Scene::openDroppedFiles(int width, int height)
{
    if (openFiles.dropped.empty())
        return;
    const bool first = !content.showsFiles();
    const std::vector<std::string> dropped = std::move(openFiles.dropped);
    openFiles.dropped.clear();
    for (const std::string& path : dropped) {
        auto read = readArcFile(path);
        if (const auto* error = std::get_if<ReadError>(&read)) {
            openFiles.lastError = readErrorLine(*error);
            std::fputs(openFiles.lastError.c_str(), stderr);
            continue;
        }
        ArcFile& file = std::get<ArcFile>(read);
        watches.emplace_back(path);
        openFiles.files.push_back(statusOf(file));
        content.addFile(std::move(file));
    }
    // from the settings' arc to the files' scene: the view moves to them
    if (first && content.showsFiles()) {
        selection.arc = -1;
        shownSelection = -2;
        frameAll(width, height);
    }
}

void Scene::editSelectedArc()
{
    const int count = static_cast<int>(content.arcs().size());
    if (!content.showsFiles() || selection.arc < 0 || selection.arc >= count) {
        settingsSelection = selection.arc;
        return;
    }
    const auto arc = static_cast<std::size_t>(selection.arc);
    if (selection.arc != settingsSelection) {
        settingsSelection = selection.arc;
        appSettings = settingsOfArc(content.arcs()[arc], appSettings);
        settingsShape = arcShapeOf(appSettings);
        return;
    }
    const std::array<double, 8> shape = arcShapeOf(appSettings);
    // bit for bit, as the scene's own rebuild compares them
    if (std::memcmp(shape.data(), settingsShape.data(), sizeof shape) == 0)
        return;
    settingsShape = shape;
    content.editArc(arc, arcFromSettings(appSettings));
    shownSelection = -2;
    for (std::size_t i = 0; i < openFiles.files.size(); ++i)
        openFiles.files[i].edited = content.hasEdits(i);
}

void Scene::exportIfAsked()
{
    if (!openFiles.exportRequested)
        return;
    openFiles.exportRequested = false;
    const std::string text = fileReportsJson(content.openFiles());
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    openFiles.exported = nextExportName(workingDirectoryNames(), ".json");
    openFiles.exportProblem = writeFileBytes(openFiles.exported, bytes, Overwrite::Never);
}
