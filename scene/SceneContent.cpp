#include "scene/SceneContent.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "geometry/Helix.h"
#include "scene/ArcFromSettings.h"

namespace {
bool isFinite(const glm::dvec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The box around every finite corner of the arcs' rectangles and every finite end of lines, as
// a sphere; none gives the origin.
SceneBounds boundsOfScene(const std::vector<CircleArc>& arcs, const std::vector<double>& rises,
                          const std::vector<Line>& lines, const std::vector<std::uint8_t>* chosen = nullptr)
{
    glm::dvec3 lo(std::numeric_limits<double>::infinity()), hi(-lo);
    const auto take = [&](const glm::dvec3& p) {
        if (isFinite(p)) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    };
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        if (chosen != nullptr && (i >= chosen->size() || (*chosen)[i] == 0))
            continue;
        const double rise = riseOf(rises, i);
        if (rise == 0.0) {
            for (const glm::dvec3& corner : arcs[i].getBoundingBox())
                take(corner);
        } else {
            for (const glm::dvec3& corner : helixBoxCorners(arcs[i], rise))
                take(corner);
        }
    }
    for (const Line& line : lines) {
        take(line.start);
        take(line.end);
    }
    if (!(lo.x <= hi.x))
        return {};
    // half the sum, not lo plus half the difference: the difference of far-apart points could
    // overflow where their mean does not
    return {lo * 0.5 + hi * 0.5, 0.5 * glm::length(hi - lo)};
}
} // namespace

std::array<double, 8> arcShapeOf(const AppSettings& s)
{
    return {s.radius, s.startAngle, s.sweepAngle, s.center[0], s.center[1], s.center[2], s.tilt, s.azimuth};
}

ArcSphere sphereOf(const CircleArc& arc, const glm::dvec3& origin, double rise)
{
    if (!arc.isFinite() || arc.sweepAngle == 0.0) {
        const glm::dvec3 centre = arc.center - origin;
        return {glm::vec3(isFinite(centre) ? centre : glm::dvec3(0.0)), 0.0f, 0.0f};
    }
    if (rise != 0.0) {
        // about the helix's middle height, reaching both its ends' circles
        const glm::dvec3 centre = arc.center - origin + arc.normal * (rise / 2.0);
        const double radius = std::hypot(arc.radius, rise / 2.0);
        const double widened = radius * (1.0 + 1e-6) + glm::length(centre) * 1e-6;
        return {glm::vec3(centre), static_cast<float>(widened), static_cast<float>(std::abs(arc.sweepAngle) / 360.0)};
    }
    const glm::dvec3 centre = arc.center - origin;
    const double radius = std::abs(arc.radius);
    // the centre's and the radius's rounding to floats, a few parts in ten million each
    const double widened = radius * (1.0 + 1e-6) + glm::length(centre) * 1e-6;
    return {glm::vec3(centre), static_cast<float>(widened),
            static_cast<float>(std::min(std::abs(arc.sweepAngle), 360.0) / 360.0)};
}

void SceneContent::placeSpheres(std::size_t first, std::size_t count)
{
    arcSpheres.resize(sceneArcs.size());
    for (std::size_t k = first; k < first + count; ++k)
        arcSpheres[k] = sphereOf(sceneArcs[k], localOrigin, riseOf(k));
}

SceneBounds boundsOf(const CircleArc& arc, double rise)
{
    if (!arc.isFinite())
        return {isFinite(arc.center) ? arc.center : glm::dvec3(0.0), 0.0};
    return boundsOfScene({arc}, rise == 0.0 ? std::vector<double>() : std::vector<double>{rise}, {});
}

SceneBounds boundsOfChosen(const std::vector<CircleArc>& arcs, const std::vector<std::uint8_t>& chosen,
                           const std::vector<double>& rises)
{
    return boundsOfScene(arcs, rises, {}, &chosen);
}

SceneContent::SceneContent(std::vector<ArcFile> files) : files(std::move(files))
{
    for (const ArcFile& file : this->files) {
        editedArcs.emplace_back(file.arcs.size(), false);
        stepViews.push_back(followSteps({}, file.steps));
        layerViews.emplace_back();
        fileLayers.push_back(layersOf(file));
    }
    // built at once, so that the camera can frame the scene before its first frame
    if (!this->files.empty())
        buildFromFiles();
}

bool SceneContent::update(const AppSettings& settings)
{
    if (!files.empty()) {
        const bool first = !built;
        built = true;
        return first;
    }
    const std::array<double, 8> next = arcShapeOf(settings);
    // bit for bit: the same bits give the same arc, a not-a-number included
    if (built && std::memcmp(next.data(), shape.data(), sizeof shape) == 0)
        return false;
    shape = next;
    built = true;
    change = {};
    sceneArcs = {arcFromSettings(settings)};
    const CircleArc& arc = sceneArcs.front();
    localOrigin = isFinite(arc.center) ? arc.center : glm::dvec3(0.0);
    sceneBounds = boundsOf(arc);
    placeSpheres(0, 1);
    ++builds;
    return true;
}

void SceneContent::addFile(ArcFile file)
{
    // the new file's arcs come last: every earlier arc keeps its place
    editedArcs.emplace_back(file.arcs.size(), false);
    stepViews.push_back(followSteps({}, file.steps));
    layerViews.emplace_back();
    fileLayers.push_back(layersOf(file));
    files.push_back(std::move(file));
    rebuild();
}

void SceneContent::replaceFile(std::size_t i, ArcFile file)
{
    // a new reading replaces the edits of that file
    editedArcs[i].assign(file.arcs.size(), false);
    // without steps, as many arcs as before, all shown, keep every arc's place in the scene
    FileLayers layers = layersOf(file);
    const bool samePlaces = file.arcs.size() == files[i].arcs.size() && showsWhole(i, files[i], fileLayers[i]) &&
                            showsWhole(i, file, layers);
    fileLayers[i] = std::move(layers);
    if (samePlaces) {
        const auto first = std::lower_bound(arcPlaces.begin(), arcPlaces.end(), std::make_pair(i, std::size_t{0}));
        const auto count = file.arcs.size();
        files[i] = std::move(file);
        rebuildRange(static_cast<std::size_t>(first - arcPlaces.begin()), count);
        return;
    }
    // a reading without steps (a stream cleared) starts the next steps afresh, at the newest
    stepViews[i] = file.steps.empty() ? StepView{} : followSteps(stepViews[i], file.steps);
    files[i] = std::move(file);
    rebuild();
}

void SceneContent::appendToFile(std::size_t i, const ArcFile& part)
{
    ArcFile& file = files[i];
    appendArcs(file, part, static_cast<int>(file.arcs.size()));
    file.lines.insert(file.lines.end(), part.lines.begin(), part.lines.end());
    for (const auto& [step, label] : part.steps)
        noteStep(file.steps, step, label);
    editedArcs[i].resize(file.arcs.size(), false);
    stepViews[i] = followSteps(stepViews[i], file.steps);
    fileLayers[i] = layersOf(file);
    rebuild();
}

void SceneContent::renameFile(std::size_t i, const std::string& name)
{
    files[i].path = name;
}

int SceneContent::indexOf(const std::pair<std::size_t, std::size_t>& place) const
{
    // the places run in the files' order
    const auto found = std::lower_bound(arcPlaces.begin(), arcPlaces.end(), place);
    return found != arcPlaces.end() && *found == place ? static_cast<int>(found - arcPlaces.begin()) : -1;
}

int SceneContent::setStepView(std::size_t i, const StepView& view, int selected)
{
    const StepView& now = stepViews[i];
    if (view.chosen == now.chosen && view.only == now.only) {
        stepViews[i] = view;
        return selected;
    }
    stepViews[i] = view;
    return rebuildKeeping(selected);
}

int SceneContent::setLayerView(std::size_t i, LayerView view, int selected)
{
    const LayerView& now = layerViews[i];
    if (view.hidden == now.hidden && view.showsHiddenAtStart == now.showsHiddenAtStart)
        return selected;
    layerViews[i] = std::move(view);
    return rebuildKeeping(selected);
}

int SceneContent::rebuildKeeping(int selected)
{
    const bool any = selected >= 0 && static_cast<std::size_t>(selected) < arcPlaces.size();
    const std::pair<std::size_t, std::size_t> place = any ? arcPlaces[static_cast<std::size_t>(selected)]
                                                          : std::make_pair(std::size_t{0}, std::size_t{0});
    rebuild();
    return any ? indexOf(place) : -1;
}

bool SceneContent::showsWhole(std::size_t i, const ArcFile& file, const FileLayers& layers) const
{
    const LayerView& view = layerViews[i];
    const bool allShown = view.hidden.empty() && (view.showsHiddenAtStart || layers.hiddenAtStart == 0);
    return allShown && file.steps.empty();
}

void SceneContent::editArc(std::size_t i, const CircleArc& arc)
{
    const auto& [file, index] = arcPlaces[i];
    files[file].arcs[index].arc = arc;
    // what was wrong with the arc as read is no more: what is wrong now is what it shows
    files[file].arcs[index].problems = shapeProblems(arc);
    files[file].givenNormals.erase(index);
    editedArcs[file][index] = true;
    sceneArcs[i] = arc;
    finishRangeChange(i, 1, false);
}

bool SceneContent::isEdited(std::size_t i) const
{
    const auto& [file, index] = arcPlaces[i];
    return editedArcs[file][index];
}

void SceneContent::rebuildRange(std::size_t first, std::size_t count)
{
    for (std::size_t k = first; k < first + count; ++k) {
        const auto& [file, index] = arcPlaces[k];
        sceneArcs[k] = files[file].arcs[index].arc;
    }
    placeRises();
    drawingLines.clear();
    placeShownLines();
    finishRangeChange(first, count, true);
}

void SceneContent::finishRangeChange(std::size_t first, std::size_t count, bool lines)
{
    sceneBounds = boundsOfScene(sceneArcs, arcRises, drawingLines);
    ++builds;
    if (glm::length(sceneBounds.center - localOrigin) <= sceneBounds.radius) {
        placeSpheres(first, count);
        change = {false, first, count, lines};
        return;
    }
    localOrigin = isFinite(sceneBounds.center) ? sceneBounds.center : glm::dvec3(0.0);
    placeSpheres(0, sceneArcs.size());
    change = {};
}

bool SceneContent::hasEdits(std::size_t file) const
{
    const std::vector<bool>& edited = editedArcs[file];
    return std::find(edited.begin(), edited.end(), true) != edited.end();
}

void SceneContent::placeShownLines()
{
    // the faint ones last, so that each kind is one run of the lines, drawn at once
    for (const bool faint : {false, true}) {
        if (faint)
            faintLinesFrom = drawingLines.size();
        for (std::size_t f = 0; f < files.size(); ++f) {
            const LayerFilter layers(files[f], layerViews[f]);
            for (const ContextLine& line : files[f].lines) {
                if (line.faint == faint && stepShown(stepViews[f], files[f].steps, line.step) &&
                    layers.shows(line.layer, line.hidden))
                    drawingLines.emplace_back(line.start, line.end);
            }
        }
    }
}

void SceneContent::placeRises()
{
    const auto riseAt = [this](const std::pair<std::size_t, std::size_t>& place) {
        return files[place.first].arcs[place.second].rise;
    };
    arcRises.clear();
    if (std::none_of(arcPlaces.begin(), arcPlaces.end(), [&](const auto& place) { return riseAt(place) != 0.0; })) {
        arcRises.shrink_to_fit();
        return;
    }
    arcRises.reserve(arcPlaces.size());
    for (const auto& place : arcPlaces)
        arcRises.push_back(riseAt(place));
}

void SceneContent::rebuild()
{
    // given back, not cleared: a file read again with fewer arcs would keep the old room
    sceneArcs = {};
    arcPlaces = {};
    drawingLines = {};
    arcRises = {};
    buildFromFiles();
    built = false;
}

const FileArc& SceneContent::fileArc(std::size_t i) const
{
    const auto& [file, arc] = arcPlaces[i];
    return files[file].arcs[arc];
}

void SceneContent::buildFromFiles()
{
    // grown by doubling, these would keep up to twice the room the arcs need for as long as the
    // scene lasts
    std::size_t arcs = 0;
    std::size_t lines = 0;
    for (const ArcFile& file : files) {
        arcs += file.arcs.size();
        lines += file.lines.size();
    }
    arcPlaces.reserve(arcs);
    sceneArcs.reserve(arcs);
    drawingLines.reserve(lines);
    for (std::size_t f = 0; f < files.size(); ++f) {
        const LayerFilter layers(files[f], layerViews[f]);
        for (std::size_t a = 0; a < files[f].arcs.size(); ++a) {
            const FileArc& arc = files[f].arcs[a];
            if (!stepShown(stepViews[f], files[f].steps, arc.step) || !layers.shows(arc.source.layer, arc.hidden))
                continue;
            arcPlaces.emplace_back(f, a);
            sceneArcs.push_back(arc.arc);
        }
    }
    placeRises();
    placeShownLines();
    sceneBounds = boundsOfScene(sceneArcs, arcRises, drawingLines);
    localOrigin = isFinite(sceneBounds.center) ? sceneBounds.center : glm::dvec3(0.0);
    placeSpheres(0, sceneArcs.size());
    ++builds;
    change = {};
}
