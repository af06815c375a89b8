// The scene on the GPU: every arc of the document with its centre, end marks and rectangle, the
// drawing's lines under them, and the selected arc over them in yellow. It takes what changed
// from the document (its revision) and the selection, and draws; it never changes either.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "render/ArcEndMarks.h"
#include "render/CircleArcDrawable.h"
#include "render/LineDrawable.h"
#include "render/ShaderProgram.h"
#include "scene/SceneContent.h"

// The sources of the three programs: centres, lines, and end marks.
struct SceneShaders {
    std::vector<ShaderStage> points;
    std::vector<ShaderStage> lines;
    std::vector<ShaderStage> marks;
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
};

// Needs the context current from construction to destruction. Members are destroyed in reverse
// order, so the drawables go before the programs.
class SceneRenderer {
public:
    explicit SceneRenderer(const SceneShaders& shaders);
    // Uploads content when its revision differs from the one on the GPU, and the highlight when
    // the selected arc (an index of content.arcs(); -1 for none) does or content did.
    void sync(const SceneContent& content, int selectedArc);
    // Clears, then draws what the last sync put on the GPU.
    void draw(const SceneView& view);

private:
    void upload(const SceneContent& content);
    void uploadColouredArcs(const SceneContent& content);
    void uploadSelection(const SceneContent& content, int selectedArc);
    void drawArcs(const SceneView& view);
    void drawSelection(const SceneView& view);

    ShaderProgram pointProgram;
    ShaderProgram lineProgram;
    ShaderProgram markProgram;
    CircleArcDrawable circleArcDrawable;
    ArcEndMarks arcEndMarks;
    LineDrawable bboxDrawable;
    LineDrawable contextDrawable;
    bool hasContext = false;
    // the arcs whose file gives them a colour, one drawable a colour, drawn over the green
    std::vector<std::pair<glm::vec3, std::unique_ptr<LineDrawable>>> colouredArcs;
    LineDrawable selectedArcDrawable;
    LineDrawable selectedBoxDrawable;
    // what the GPU holds: the document's revision (-1: nothing yet) and the selected arc
    int shownRevision = -1;
    int shownSelection = -1;
    // whether that arc is one of the document's, drawn highlighted
    bool highlighted = false;
};
