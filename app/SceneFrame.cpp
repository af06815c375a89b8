#include "app/SceneFrame.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "render/Gl.h"
#include <GLFW/glfw3.h>

#include "app/ArcHover.h"
#include "app/DataFiles.h"
#include "app/MeasuringFrame.h"
#include "app/ViewChange.h"
#include "app/SceneReferences.h"
#include "camera/Framing.h"
#include "io/ArcReportJson.h"
#include "io/PngFile.h"
#include "scene/ArcEditing.h"
#include "scene/ArcPicking.h"
#include "scene/SceneFiles.h"
#include "scene/SceneProjection.h"
#include "scene/SceneLayers.h"
#include "scene/SceneSteps.h"

namespace {
// how near the cursor a click must pass an arc to pick it, in framebuffer pixels (the arc under
// the cursor is found as a click there would pick it)
constexpr double kPickPixels = 5.0;
// how far the drawn polyline of a file's arc may stand off its circle, in framebuffer pixels:
// at rest, and while the view is being dragged
constexpr double kErrorPixels = 0.5;
constexpr double kMovingErrorPixels = 2.0;
// a frame's share of a query's work over the arcs, beside drawing them
constexpr double kQuerySecondsPerFrame = 0.006;

double fittedDistance(const SceneBounds& bounds, double fovDegrees, int width, int height)
{
    const double aspect = static_cast<double>(std::max(width, 1)) / static_cast<double>(std::max(height, 1));
    const double fitted = framingDistance(bounds.radius, fovDegrees, aspect);
    return Camera::clampDistance(fitted > 0.0 ? fitted : kStartSettings.cameraDistance);
}

// Moves the camera's pivot to the centre of bounds, keeping its orientation, at the distance
// at which they just fit.
void frame(ProgramState& state, const SceneBounds& bounds, int width, int height)
{
    state.camera.moveTo(bounds.center);
    state.settings.cameraDistance = fittedDistance(bounds, state.camera.getFov(), width, height);
    // a parallel view fits them as the perspective would
    state.camera.orthoHeight = viewHeightAt(state.settings.cameraDistance, state.camera.getFov());
}

void openAndReloadFiles(ProgramState& state, int width, int height)
{
    SceneRequests& requests = state.requests;
    // the panel of this frame was drawn before the files were looked at: what the look found
    // (a file gone, a new reading) is drawn again in a frame of its own, even were nothing else
    // to come before the wait
    if (reloadChangedFiles(state.files, state.content, state.selection, requests.reloadFiles))
        state.framePacing.noteEvent(glfwGetTime());
    requests.reloadFiles = false;
    if (requests.dropped.empty())
        return;
    const std::vector<std::string> dropped = std::move(requests.dropped);
    requests.dropped.clear();
    // from the settings' arc to the files' scene: the view moves to them
    if (addFiles(state.files, state.content, state.selection, dropped)) {
        frameAll(state, width, height);
        askDrawingView(state);
    }
}

void stepPickAndFrame(ProgramState& state, int width, int height)
{
    SceneRequests& requests = state.requests;
    const SceneContent& content = state.content;
    int& selected = state.selection.arc;
    const int count = static_cast<int>(content.arcs().size());
    if (requests.step != 0 && content.showsFiles() && count > 0) {
        // from nothing selected, Tab starts at the first arc and Shift+Tab at the last
        const int from = selected < 0 ? (requests.step > 0 ? -1 : 0) : selected;
        selected = ((from + requests.step) % count + count) % count;
    }
    requests.step = 0;
    // a click picks in a scene of files; the one arc of the settings is not picked
    if (requests.pick) {
        requests.pick = false;
        const glm::dmat4 viewProjection = sceneViewProjection(state.camera, width, height, content.bounds());
        // while measuring a click places a point of the ruler, and the selection stays
        if (state.measuring.on)
            measureClick(state, viewProjection, width, height, requests.pickX, requests.pickY);
        else if (content.showsFiles())
            selected = pickArc(content.arcs(), content.spheres(), content.origin(), viewProjection, width, height,
                               requests.pickX, requests.pickY, kPickPixels, content.rises());
    }
    if (requests.frame) {
        requests.frame = false;
        const bool any = selected >= 0 && selected < count;
        // while a query is set F looks for what it found, not at everything
        const QueryRun& query = state.panel.arcList.query;
        const bool found = content.showsFiles() && query.active() && query.matchCount() > 0;
        frame(state,
              any     ? boundsOf(content.arcs()[static_cast<std::size_t>(selected)],
                                 content.riseOf(static_cast<std::size_t>(selected)))
              : found ? boundsOfChosen(content.arcs(), query.matches(), content.rises())
                      : content.bounds(),
              width, height);
    }
}

void exportJsonIfAsked(ProgramState& state)
{
    if (!state.requests.exportJson)
        return;
    state.requests.exportJson = false;
    const std::string text = fileReportsJson(state.content.openFiles());
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    state.files.jsonExport = exportToNextName(
        exportFolderOf(state.panel.exportPlace), ".json", [&](const std::string& name) { return writeFileBytes(name, bytes, Overwrite::Never); });
    if (state.files.jsonExport.saved)
        state.files.editsSinceExport = false;
    // an export that failed leaves the question open, saying why
    if (std::exchange(state.requests.quitAfterExport, false) && state.files.jsonExport.saved)
        state.requests.quit = true;
}
// What a frame of view at errorPixels draws of the scene, as far as its picture goes.
DrawnScene sceneOf(const ProgramState& state, const SceneFrameView& view, double errorPixels)
{
    const AppSettings& settings = state.settings;
    DrawnScene drawn;
    drawn.toClip = view.toClip;
    drawn.width = view.width;
    drawn.height = view.height;
    drawn.errorPixels = errorPixels;
    drawn.revision = state.content.revision();
    drawn.selected = state.selection.arc;
    drawn.grid = settings.showGrid;
    drawn.axes = settings.showAxes;
    drawn.drawingLines = settings.showDrawingLines;
    drawn.hovered = state.selection.hovered;
    drawn.allCentres = settings.showAllCentres;
    const QueryRun& query = state.panel.arcList.query;
    drawn.matches = state.content.showsFiles() && query.active() ? query.serial() : -1;
    std::copy(std::begin(settings.backgroundColor), std::end(settings.backgroundColor), drawn.background.begin());
    drawn.gridPlacement = view.references.grid;
    drawn.triadView = view.references.triadView;
    return drawn;
}

// What this frame drew, beside what the frame before drew, for the tests' notices and for
// the next frame to tell whether it would draw the same.
void noteDrawn(ProgramState& state, const SceneFrameView& view, double errorPixels, bool coarse)
{
    DrawnScene drawn = sceneOf(state, view, errorPixels);
    drawn.changed = !sameScene(drawn, state.drawn);
    drawn.coarse = coarse;
    state.drawn = drawn;
}
} // namespace

SceneShaders sceneShaders(const std::string& dataPrefix)
{
    const auto stage = [&](GLenum type, const char* file) { return ShaderStage{type, dataPrefix + file}; };
    return {{stage(GL_VERTEX_SHADER, dataFiles::pointVertex), stage(GL_FRAGMENT_SHADER, dataFiles::pointFragment)},
            {stage(GL_VERTEX_SHADER, dataFiles::curveVertex), stage(GL_FRAGMENT_SHADER, dataFiles::arcFragment)},
            {stage(GL_VERTEX_SHADER, dataFiles::markVertex), stage(GL_GEOMETRY_SHADER, dataFiles::markGeometry),
             stage(GL_FRAGMENT_SHADER, dataFiles::markFragment)},
            {stage(GL_VERTEX_SHADER, dataFiles::markVertex), stage(GL_GEOMETRY_SHADER, dataFiles::markGeometry),
             stage(GL_FRAGMENT_SHADER, dataFiles::markOutlineFragment)},
            {stage(GL_VERTEX_SHADER, dataFiles::lineVertex), stage(GL_FRAGMENT_SHADER, dataFiles::lineFragment)},
            {stage(GL_COMPUTE_SHADER, dataFiles::detailCompute)},
            {stage(GL_COMPUTE_SHADER, dataFiles::curveStartsCompute)},
            {stage(GL_COMPUTE_SHADER, dataFiles::curveLinesCompute),
             stage(GL_COMPUTE_SHADER, dataFiles::degreesPiece)},
            {stage(GL_COMPUTE_SHADER, dataFiles::boxLinesCompute)},
            {stage(GL_VERTEX_SHADER, dataFiles::gridVertex), stage(GL_FRAGMENT_SHADER, dataFiles::gridFragment)},
            {stage(GL_VERTEX_SHADER, dataFiles::triadVertex), stage(GL_FRAGMENT_SHADER, dataFiles::triadFragment)}};
}

SceneFrameView updateSceneFrame(ProgramState& state, SceneRenderer& renderer, int width, int height)
{
    // a minimised window has no framebuffer; keep the projection and point size finite
    if (width == 0 || height == 0) {
        width = 1;
        height = 1;
    }
    openAndReloadFiles(state, width, height);
    // the steps shown first: Tab, a pick and F then work on what is shown
    applyStepRequests(state.content, state.selection, state.requests);
    applyLayerRequests(state.content, state.selection, state.requests);
    advanceArcQuery(state.panel.arcList, state.content, kQuerySecondsPerFrame);
    stepPickAndFrame(state, width, height);
    const double now = viewClockSeconds();
    changeView(state, now);
    editSelectedArc(state.content, state.selection, state.settings, state.files);
    exportJsonIfAsked(state);
    state.camera.setDistance(state.settings.cameraDistance);
    // the settings' arc is shaped anew only when they changed
    state.content.update(state.settings);
    renderer.sync(state.content, state.selection.arc);
    const QueryRun& query = state.panel.arcList.query;
    renderer.showMatches(state.content.showsFiles() && query.active() ? &query.matches() : nullptr, query.serial(),
                         state.content.arcs().size());
    SceneFrameView view;
    view.now = now;
    view.width = width;
    view.height = height;
    view.viewProjection = sceneViewProjection(state.camera, width, height, state.content.bounds());
    view.toClip = view.viewProjection * glm::translate(glm::dmat4(1.0), state.content.origin());
    view.references = sceneReferences(state, view.viewProjection, width, height);
    state.selection.hovered = hoveredArc(state, view.viewProjection, width, height, kPickPixels);
    updateMeasuring(state, view.viewProjection, width, height);
    return view;
}

void drawUpdatedScene(ProgramState& state, SceneRenderer& renderer, const SceneFrameView& view)
{
    // while a drag turns or pans the view the arcs may be drawn coarser; the frame after it
    // ends or rests draws them to the bound again. A discrete change (a wheel step, a key, a
    // click) is drawn to the bound at once: its first frame is its last picture.
    const bool moving = dragMoving(state.input, view.now);
    const double errorPixels = moving ? kMovingErrorPixels : kErrorPixels;
    renderer.chooseDetail(state.content, {view.toClip, view.width, view.height}, errorPixels);
    // rounded to floats only now, as sceneMvp rounds it
    renderer.draw({glm::mat4(view.toClip), view.width, view.height, state.settings.backgroundColor,
                   state.settings.showDrawingLines, state.selection.hovered, state.settings.showAllCentres},
                  view.references);
    noteDrawn(state, view, errorPixels, moving);
}

bool drawsAsBefore(const ProgramState& state, const SceneFrameView& view)
{
    const double errorPixels = dragMoving(state.input, view.now) ? kMovingErrorPixels : kErrorPixels;
    return sameScene(sceneOf(state, view, errorPixels), state.drawn);
}

void noteDrawnAsBefore(ProgramState& state)
{
    state.drawn.changed = false;
    state.drawn.coarse = false;
    state.drawn.kept = true;
}

void drawSceneFrame(ProgramState& state, SceneRenderer& renderer, int width, int height)
{
    drawUpdatedScene(state, renderer, updateSceneFrame(state, renderer, width, height));
}

void frameAll(ProgramState& state, int width, int height)
{
    const SceneBounds& bounds = state.content.bounds();
    const double distance = fittedDistance(bounds, state.camera.getFov(), width, height);
    // the projection stays: a parallel view takes the height the perspective shows at the pivot
    const Projection projection = state.camera.projection;
    state.camera = Camera(bounds.center + glm::dvec3(0.0, 0.0, distance), bounds.center, glm::dvec3(0.0, 1.0, 0.0));
    state.camera.projection = projection;
    state.settings.cameraDistance = distance;
}
