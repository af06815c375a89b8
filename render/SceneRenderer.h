// The scene on the GPU: every arc of the document with its end marks and rectangle, the centres
// of those looked at (SceneView), the drawing's lines under them, and the selected arc over them
// in yellow. It takes what changed from the document (its revision and last change) and the
// selection, and draws; it never changes either.
#pragma once

#include <optional>
#include <vector>

#include "render/ArcBuffer.h"
#include "render/ArcDetail.h"
#include "render/ArcDetailPass.h"
#include "render/ArcEndMarks.h"
#include "render/ArcLines.h"
#include "render/FaintArcs.h"
#include "render/AxisTriad.h"
#include "render/GridDrawable.h"
#include "render/MarkedArcs.h"
#include "render/PassClock.h"
#include "render/LineDrawable.h"
#include "render/PointDrawable.h"
#include "render/RulerDrawing.h"
#include "render/ShaderProgram.h"
#include "scene/SceneContent.h"

// The sources of the programs: centres, curves, end marks, plain lines (the rectangles' too),
// and the compute passes of the arcs' detail, of where their curves lie, and of their curves'
// and rectangles' lines.
struct SceneShaders {
    std::vector<ShaderStage> points;
    std::vector<ShaderStage> curves;
    std::vector<ShaderStage> marks;
    // the same marks for a scene of files, whose start squares the fragment stage hollows
    std::vector<ShaderStage> fileMarks;
    std::vector<ShaderStage> lines;
    std::vector<ShaderStage> detail;
    std::vector<ShaderStage> curveStarts;
    std::vector<ShaderStage> curveLines;
    std::vector<ShaderStage> boxLines;
    std::vector<ShaderStage> grid;
    std::vector<ShaderStage> triad;
};

// How a frame is drawn: vertices relative to the document's origin go through mvp, into a
// framebuffer of width x height pixels (at least 1 x 1).
struct SceneView {
    glm::mat4 mvp{1.0f};
    int width = 1;
    int height = 1;
    // red, green, blue, alpha
    const float* background = nullptr;
    bool drawingLines = true;
    // In a scene of files the centres shown: the selected arc's and this one's (an index of the
    // document's arcs, the one under the cursor; -1 for none), or with allCentres those of every
    // arc that shows its marks. The settings' arc always shows its own.
    int hoveredArc = -1;
    bool allCentres = false;
};

// The references drawn under everything else: the grid where it lies, and the corner triad
// turned by the camera's view (world to eye); none by default.
struct SceneReferences {
    std::optional<GridPlacement> grid;
    std::optional<glm::dmat4> triadView;
};

// Needs the context current from construction to destruction. Members are destroyed in reverse
// order, so the buffers go before the programs.
class SceneRenderer {
public:
    explicit SceneRenderer(const SceneShaders& shaders);
    // Uploads what changed in content since the revision on the GPU (everything when that is
    // not the one before), and the highlight of the selected arc (an index of content.arcs();
    // -1 for none).
    void sync(const SceneContent& content, int selectedArc);
    // The arcs a query matches (matches[i] for arc i, 1 or 0) keep their colours and the others
    // are drawn faint, blended most of the way to the background; none: every arc as it is.
    // Uploaded again only when serial (the result's) or the number of arcs changes.
    void showMatches(const std::vector<std::uint8_t>* matches, int serial, std::size_t arcCount);
    // Draws each arc of a scene of files with as many segments as its size in view (view.toClip
    // taking vertices relative to content's origin) needs to
    // stay within maxErrorPixels of its circle (screenSegments), none out of view; worked out
    // again when the view, the bound or the document changes. The settings' arc keeps one
    // segment a degree.
    void chooseDetail(const SceneContent& content, const DetailView& view, double maxErrorPixels);
    // Clears, then draws the references and what the last sync put on the GPU.
    void draw(const SceneView& view, const SceneReferences& references = {});
    // Each pass of chooseDetail and draw laps clock from now on (none: not timed); clock must
    // outlive the renderer's frames.
    void watch(PassClock* passClock) { clock = passClock; }
    // Draws the measuring ruler over whatever the bound framebuffer holds; shape's points are
    // taken relative to origin, as view.mvp takes them.
    void drawRuler(const RulerShape& shape, const glm::dvec3& origin, const SceneView& view);

private:
    void upload(const SceneContent& content);
    void update(const SceneContent& content, const SceneChange& change);
    void drawCentres(const SceneView& view);
    void drawDrawingLines(const SceneView& view);
    void drawCurves(const SceneView& view);
    void drawSelection(const SceneView& view);
    void lap(const char* pass) const
    {
        if (clock != nullptr)
            clock->lap(pass);
    }
    // The marks' program of this scene made current for view, drawing in colour or, with
    // ownColours, in an arc's own where it has one; null when it did not link.
    const ShaderProgram* useMarkProgram(const SceneView& view, const glm::vec3& colour, bool ownColours) const;

    ShaderProgram pointProgram;
    ShaderProgram curveProgram;
    ShaderProgram markProgram;
    // fewer triangles for the driver to set up, but a fragment stage that takes the start-up
    // arc's first frame longer to build
    ShaderProgram fileMarkProgram;
    ShaderProgram lineProgram;
    ArcDetailPass detailPass;
    ArcBuffer arcs;
    FaintArcs faint;
    // the result and the number of arcs faint holds (serial -1: none)
    int faintSerial = -1;
    std::size_t faintArcs = 0;
    ArcLines arcLines;
    PointDrawable centres;
    ArcEndMarks endMarks;
    LineDrawable drawingLines;
    // drawingLines from this one on are a toolpath's rapid traverses, drawn fainter
    std::size_t faintLinesFrom = 0;
    // the context points a stream logs: lines of no length, which GL_LINES would not show
    PointDrawable drawingPoints;
    // a file's arcs that are one point, a zero radius's centre or a zero sweep's start, drawn
    // as that point: a curve of no length shows nothing, and these are the arcs looked for
    PointDrawable pointArcs;
    GridDrawable grid;
    AxisTriad triad;
    RulerDrawing ruler;
    // what the GPU holds: the document's revision (-1: nothing yet), and the selected arc when it
    // is one of the document's (else -1)
    int shownRevision = -1;
    int highlighted = -1;
    // the view, bound and revision the commands' counts were chosen for (revision -1: none)
    DetailView detailView;
    double detailError = 0.0;
    int detailRevision = -1;
    // whether the curves' lines are to be made again from the commands before the next draw
    bool curvesChanged = false;
    // in a scene of files only the arcs large enough on screen show their marks (and their
    // centres, when all are asked for): those chosen for the last view and the selection then
    // (markedArcs)
    bool marksBySize = false;
    PassClock* clock = nullptr;
    MarkedArcs marked;
    int markedSelection = -1;
    // the arcs that draw nothing but their centre, whose centres show however few do (as of the
    // document's revision on the GPU)
    MarkedArcs centreOnly;
};
