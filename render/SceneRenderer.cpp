#include "render/SceneRenderer.h"

#include <array>
#include <map>

#include "geometry/ArcEnds.h"
#include "geometry/ArcTessellation.h"
#include "render/StencilMark.h"

namespace {
constexpr glm::vec3 kCentreColor(0.0f, 0.0f, 0.0f);
constexpr glm::vec3 kArcColor(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 kBoxColor(0.0f, 0.0f, 1.0f);
constexpr glm::vec3 kContextColor(0.25f, 0.25f, 0.25f);
constexpr glm::vec3 kSelectedColor(1.0f, 0.8f, 0.0f);

glm::vec2 screenSize(const SceneView& view)
{
    return glm::vec2(static_cast<float>(view.width), static_cast<float>(view.height));
}
} // namespace

SceneRenderer::SceneRenderer(const SceneShaders& shaders)
    : pointProgram(shaders.points), lineProgram(shaders.lines), markProgram(shaders.marks)
{
}

void SceneRenderer::sync(const SceneContent& content, int selectedArc)
{
    const bool changed = content.revision() != shownRevision;
    if (changed) {
        shownRevision = content.revision();
        upload(content);
    }
    if (changed || selectedArc != shownSelection) {
        shownSelection = selectedArc;
        uploadSelection(content, selectedArc);
    }
}

void SceneRenderer::upload(const SceneContent& content)
{
    // the vertices go up relative to the scene's centre, where floats are finest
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
    hasContext = content.showsFiles();
    if (hasContext)
        contextDrawable.update(content.contextLines(), origin);
    uploadColouredArcs(content);
}

void SceneRenderer::uploadColouredArcs(const SceneContent& content)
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

void SceneRenderer::uploadSelection(const SceneContent& content, int selectedArc)
{
    const bool any = selectedArc >= 0 && selectedArc < static_cast<int>(content.arcs().size());
    highlighted = any;
    if (!any) {
        selectedArcDrawable.update({}, content.origin());
        selectedBoxDrawable.update({}, content.origin());
        return;
    }
    const auto arc = static_cast<std::size_t>(selectedArc);
    selectedArcDrawable.update(tessellateArc(content.arcs()[arc]), content.origin());
    const auto box = content.boxLines().begin() + static_cast<std::ptrdiff_t>(4 * arc);
    selectedBoxDrawable.update(std::vector<Line>(box, box + 4), content.origin());
}

void SceneRenderer::draw(const SceneView& view)
{
    glClearColor(view.background[0], view.background[1], view.background[2], view.background[3]);
    // the stencil bits go with the depth bits: clearing both clears whole words of the packed
    // buffer, and the arc's stencil mark needs them cleared anyway
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // a program that did not link has been reported; using it would only raise GL errors
    if (pointProgram.isLinked()) {
        pointProgram.use();
        pointProgram.setMat4("mvp", view.mvp);
        pointProgram.setVec2("screenSize", screenSize(view));
        pointProgram.setVec3("color", kCentreColor);
        circleArcDrawable.drawPoints();
    }
    if (lineProgram.isLinked()) {
        drawArcs(view);
        drawSelection(view);
    }
}

void SceneRenderer::drawArcs(const SceneView& view)
{
    lineProgram.use();
    lineProgram.setMat4("mvp", view.mvp);
    // a drawing's own lines lie under its arcs
    if (hasContext && view.drawingLines) {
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
        markProgram.setMat4("mvp", view.mvp);
        markProgram.setVec2("screenSize", screenSize(view));
        markProgram.setVec3("color", kArcColor);
        arcEndMarks.draw();
        lineProgram.use();
    }
    arcOverBox.holdMarked();
    // mvp is shared by both
    lineProgram.setVec3("color", kBoxColor);
    bboxDrawable.draw();
}

void SceneRenderer::drawSelection(const SceneView& view)
{
    if (!highlighted)
        return;
    // drawn again over itself: the same segments at the same depths pass an equal test
    glDepthFunc(GL_LEQUAL);
    lineProgram.setMat4("mvp", view.mvp);
    lineProgram.setVec3("color", kSelectedColor);
    StencilMark arcOverBox;
    selectedArcDrawable.draw();
    arcOverBox.holdMarked();
    selectedBoxDrawable.draw();
    glDepthFunc(GL_LESS);
}
