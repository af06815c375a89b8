// What the scene draws, kept between frames: the settings' arc, or every arc of the open files
// with their drawings' lines, and each arc's rectangle; rebuilt only when what shapes it changed.
// Of a file of steps only the steps its StepView shows are the scene's: what is hidden is not
// among arcs() or contextLines(), so what draws, picks, lists and steps through the scene sees
// only what is shown, and fileArc() maps each back to its file. The layers a file's LayerView
// hides, and what the file hides at start, are left out the same way.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "scene/AppSettings.h"
#include "geometry/CircleArc.h"
#include "geometry/Line.h"
#include "io/ArcFile.h"
#include "scene/LayerView.h"
#include "scene/StepView.h"

// A sphere that holds everything the scene draws: what the camera frames and the clip planes
// keep in view.
struct SceneBounds {
    glm::dvec3 center{0.0};
    double radius = 0.0;
};

// An arc's bounding sphere relative to the scene's origin, in single precision (widened to hold
// the rounding), and the share of a turn it sweeps (a helix's every turn it climbs through): what
// the arcs' detail and picking look at for every arc, 20 bytes each. A share of 0 marks an arc
// that draws nothing (a zero sweep, or a field that is not finite).
struct ArcSphere {
    glm::vec3 centre;
    float radius;
    float turns;
};

// Of a helix rising by rise (geometry/Helix.h), the sphere about all of it, and the share of the
// turns it climbs through, past one when it laps.
ArcSphere sphereOf(const CircleArc& arc, const glm::dvec3& origin, double rise = 0.0);

// Every setting arcFromSettings reads, in one array, to tell whether any of them changed.
std::array<double, 8> arcShapeOf(const AppSettings& settings);

// The sphere about the arc's rectangle, and of a helix the rectangle raised by its rise too; one
// of no size at the centre for an arc that is not finite.
SceneBounds boundsOf(const CircleArc& arc, double rise = 0.0);
// The sphere about the rectangles of arcs i with chosen[i] != 0 (arcs past chosen's end are
// not), each raised by its rise as well (rises as SceneContent::rises() holds them); none
// finite gives the origin, with no size.
SceneBounds boundsOfChosen(const std::vector<CircleArc>& arcs, const std::vector<std::uint8_t>& chosen,
                           const std::vector<double>& rises = {});

// Arc i's rise among rises as SceneContent::rises() holds them: 0 when none rises.
inline double riseOf(const std::vector<double>& rises, std::size_t i) { return rises.empty() ? 0.0 : rises[i]; }

// What the last build of a scene changed, for what is worked out from it (the GPU's copy) to
// redo only that: every arc, or the arcs [first, first + count) alone, which kept their places
// and the origin; and whether the drawings' lines changed.
struct SceneChange {
    bool everything = true;
    std::size_t first = 0;
    std::size_t count = 0;
    bool lines = true;
};

class SceneContent {
public:
    // The settings' arc, built at the first update.
    SceneContent() = default;
    // Every arc of files, in order, and their lines, built at once; the settings then shape
    // nothing. No files is the settings' arc, as above.
    explicit SceneContent(std::vector<ArcFile> files);
    // The files' arcs again with file i replaced by its new reading, and its edits dropped. With
    // as many arcs as before only they change; else every arc does.
    void replaceFile(std::size_t i, ArcFile file);
    // The files' arcs again with file added at the end (the first turns the settings' arc into
    // the files' scene); the next update uploads.
    void addFile(ArcFile file);
    // The arcs and lines of part added at the end of file i, as a stream sends them, numbered on
    // from its last, with the steps they brought (ArcFile::steps); every arc keeps its edit mark,
    // and a step view that follows the newest step moves to it. The next update uploads.
    void appendToFile(std::size_t i, const ArcFile& part);
    // File i, and so every arc of it, named name from now on, as a stream's late hello names
    // what it sent before; nothing is drawn differently.
    void renameFile(std::size_t i, const std::string& name);
    // which steps of file i are shown; the newest, and so everything, until told otherwise
    const StepView& stepView(std::size_t i) const { return stepViews[i]; }
    // Shows the steps view tells of file i; selected (an index of arcs(), -1 for none) is
    // returned as the index of the same arc afterwards, -1 once it is hidden.
    int setStepView(std::size_t i, const StepView& view, int selected);
    // which layers of file i are shown, and whether what it hides at start is; its layers
    const LayerView& layerView(std::size_t i) const { return layerViews[i]; }
    const FileLayers& layers(std::size_t i) const { return fileLayers[i]; }
    // Shows the layers view tells of file i; selected as setStepView takes and returns it.
    int setLayerView(std::size_t i, LayerView view, int selected);
    // Where arc i of arcs() stands among the files' arcs (file, index in it), and back: -1 for
    // a place not shown. What keeps a selection on its arc while others come before it.
    std::pair<std::size_t, std::size_t> placeOf(std::size_t i) const { return arcPlaces[i]; }
    int indexOf(const std::pair<std::size_t, std::size_t>& place) const;
    // Arc i of arcs() replaced, in memory only, and marked as edited; only it changes.
    void editArc(std::size_t i, const CircleArc& arc);
    // whether arc i was edited since its file was last read
    bool isEdited(std::size_t i) const;
    // whether any arc of file i was
    bool hasEdits(std::size_t file) const;


    // Rebuilds the settings' arc and its rectangle when the settings' radius, angles, centre, tilt
    // or azimuth differ from those of the last build, bit for bit, and on the first call; with
    // files only the first call builds. Returns whether it did: then they must be uploaded again.
    bool update(const AppSettings& settings);

    bool showsFiles() const { return !files.empty(); }
    const std::vector<ArcFile>& openFiles() const { return files; }
    // the settings' arc, once built; only without files
    const CircleArc& arc() const { return sceneArcs.front(); }
    const std::vector<CircleArc>& arcs() const { return sceneArcs; }
    // arc i of arcs() as its file gave it: name, colour and source; only with files
    const FileArc& fileArc(std::size_t i) const;
    // the open file arc i of arcs() comes from; only with files
    std::size_t fileOf(std::size_t i) const { return arcPlaces[i].first; }
    // the files' drawings' lines, drawn for context: those from firstFaintLine() on are a
    // toolpath's rapid traverses (ContextLine::faint), drawn fainter
    const std::vector<Line>& contextLines() const { return drawingLines; }
    std::size_t firstFaintLine() const { return faintLinesFrom; }
    // each arc's rise (FileArc::rise) in the order of arcs(); empty while no arc of them rises,
    // so that a scene without helices carries no room for them
    const std::vector<double>& rises() const { return arcRises; }
    double riseOf(std::size_t i) const { return ::riseOf(arcRises, i); }
    // Where the vertices are measured from on the GPU: the settings' arc's centre, or the
    // centre of the files' bounds; the world's origin while that is not finite.
    const glm::dvec3& origin() const { return localOrigin; }
    const SceneBounds& bounds() const { return sceneBounds; }
    // each arc's sphereOf about origin()
    const std::vector<ArcSphere>& spheres() const { return arcSpheres; }
    // counts every build, so that what is worked out from the arcs knows when to work it again
    int revision() const { return builds; }
    // what the build of revision() changed from the one before
    const SceneChange& lastChange() const { return change; }

private:
    void buildFromFiles();
    // buildFromFiles afresh, for the next update to upload
    void rebuild();
    // Arcs [first, first + count) of arcs() again from their files, and the drawings' lines.
    void rebuildRange(std::size_t first, std::size_t count);
    // The bounds again after arcs [first, first + count) changed: the origin stays while it lies
    // within them (floats about it still hold the scene), and only those arcs count as changed.
    void finishRangeChange(std::size_t first, std::size_t count, bool lines);
    // The spheres of arcs [first, first + count) about the origin.
    void placeSpheres(std::size_t first, std::size_t count);
    // the files' lines of the steps and layers shown, after drawingLines: the firm ones, then
    // the faint ones
    void placeShownLines();
    // arcRises of every arc of arcs(), or none while no arc rises
    void placeRises();
    // every arc of file (file i, or its next reading, of those layers) would be among arcs():
    // nothing of it is hidden by step or layer
    bool showsWhole(std::size_t i, const ArcFile& file, const FileLayers& layers) const;
    // the selection as an arc of the scene rebuilt after a change of what is shown
    int rebuildKeeping(int selected);

    std::vector<ArcFile> files;
    std::array<double, 8> shape{};
    bool built = false;
    std::vector<CircleArc> sceneArcs;
    // for each arc of arcs(): its file and its place in it, in that order
    std::vector<std::pair<std::size_t, std::size_t>> arcPlaces;
    // per file, per arc of it, shown or not: whether it was edited
    std::vector<std::vector<bool>> editedArcs;
    std::vector<StepView> stepViews; // per file
    std::vector<LayerView> layerViews; // per file
    std::vector<FileLayers> fileLayers; // per file
    std::vector<ArcSphere> arcSpheres;
    std::vector<Line> drawingLines;
    std::size_t faintLinesFrom = 0;
    std::vector<double> arcRises;
    glm::dvec3 localOrigin{0.0};
    SceneBounds sceneBounds;
    int builds = 0;
    SceneChange change;
};
