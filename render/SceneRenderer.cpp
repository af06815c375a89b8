#include "render/SceneRenderer.h"

#include "geometry/ArcEnds.h"
#include "render/StencilMark.h"

#include <glm/gtc/type_ptr.hpp>

namespace {
constexpr glm::vec3 kCentreColor(0.0f, 0.0f, 0.0f);
constexpr glm::vec3 kArcColor(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 kBoxColor(0.0f, 0.0f, 1.0f);
constexpr glm::vec3 kDrawingLineColor(0.25f, 0.25f, 0.25f);
// how much of the drawing's grey a rapid traverse keeps over the background: as CAM programs
// show them, there to follow but not mistaken for a cut
constexpr float kFaintLineShare = 0.35f;
constexpr glm::vec3 kSelectedColor(1.0f, 0.8f, 0.0f);
// an arc of a scene of files shows its end marks and centre when its radius on screen is at
// least the arrowhead's length: smaller, they would cover the arc they mark (the selected arc
// shows them whatever its size)
constexpr float kMarkedArcPixels = 12.0f;
// an arc that is a point: larger than a centre, so that it is told from one
constexpr float kPointArcPixels = 7.0f;

glm::vec2 screenSize(const SceneView& view)
{
    return glm::vec2(static_cast<float>(view.width), static_cast<float>(view.height));
}

// The GPU's copy of arcs [first, first + count) of content.
struct ArcRange {
    std::vector<ArcRecord> records;
    std::vector<DrawCommand> commands;
    std::vector<Point> centres;
    std::vector<std::optional<ArcEnds>> ends;
};

ArcRange packArcs(const SceneContent& content, std::size_t first, std::size_t count)
{
    ArcRange range;
    range.records.reserve(count);
    range.commands.reserve(count);
    range.centres.reserve(count);
    range.ends.reserve(count);
    const glm::dvec3& origin = content.origin();
    for (std::size_t i = first; i < first + count; ++i) {
        const CircleArc& arc = content.arcs()[i];
        const std::optional<glm::vec3> colour = content.showsFiles() ? content.fileArc(i).color : std::nullopt;
        const double rise = content.riseOf(i);
        range.records.push_back(arcRecord(arc, origin, colour, rise));
        range.commands.push_back(arcCommand(arc, static_cast<std::uint32_t>(i), rise));
        range.centres.emplace_back(arc.center);
        range.ends.push_back(arcEnds(arc, origin, rise));
    }
    return range;
}
} // namespace

SceneRenderer::SceneRenderer(const SceneShaders& shaders)
    : pointProgram(shaders.points), curveProgram(shaders.curves), markProgram(shaders.marks),
      fileMarkProgram(shaders.fileMarks), lineProgram(shaders.lines), detailPass(shaders.detail),
      arcLines({shaders.curveStarts, shaders.curveLines, shaders.boxLines}), grid(shaders.grid), triad(shaders.triad)
{
}

void SceneRenderer::sync(const SceneContent& content, int selectedArc)
{
    if (content.revision() != shownRevision) {
        const SceneChange& change = content.lastChange();
        if (shownRevision == content.revision() - 1 && !change.everything)
            update(content, change);
        else
            upload(content);
        shownRevision = content.revision();
        centreOnly.update(centreOnlyArcs(content.spheres()));
    }
    const bool any = selectedArc >= 0 && selectedArc < static_cast<int>(content.arcs().size());
    highlighted = any ? selectedArc : -1;
}

void SceneRenderer::showMatches(const std::vector<std::uint8_t>* matches, int serial, std::size_t arcCount)
{
    const int wanted = matches != nullptr ? serial : -1;
    if (wanted == faintSerial && arcCount == faintArcs)
        return;
    // the curves carry their faintness in their vertices; the rectangles and marks read it
    if (wanted != -1 || faintSerial != -1)
        curvesChanged = true;
    faintSerial = wanted;
    faintArcs = arcCount;
    faint.update(matches, arcCount);
}

void SceneRenderer::chooseDetail(const SceneContent& content, const DetailView& view, double maxErrorPixels)
{
    lap("frame set-up");
    marksBySize = content.showsFiles();
    if (!marksBySize)
        return;
    const bool sameView = detailRevision == shownRevision && detailView.width == view.width &&
                          detailView.height == view.height && detailView.toClip == view.toClip;
    const bool marksChanged = !sameView || markedSelection != highlighted;
    const bool countsChanged = !sameView || detailError != maxErrorPixels;
    if (!marksChanged && !countsChanged)
        return;
    // the marks and the counts read the same measures of the view
    const DetailMeasures measures = detailMeasures(view, maxErrorPixels);
    if (marksChanged) {
        markedSelection = highlighted;
        marked.update(markedArcs(content.spheres(), measures, kMarkedArcPixels, highlighted));
    }
    if (!countsChanged)
        return;
    detailRevision = shownRevision;
    detailError = maxErrorPixels;
    detailView = view;
    curvesChanged = true;
    // on the GPU, where the counts are read; the CPU's copy of the rule where no pass runs
    if (detailPass.usable()) {
        detailPass.run(measures, arcs.commands);
        return;
    }
    std::vector<DrawCommand> commands = arcs.readCommands();
    chooseScreenSegments(content.spheres(), measures, commands);
    arcs.updateCommands(commands);
}

namespace {
std::vector<Point> pointArcsOf(const SceneContent& content)
{
    std::vector<Point> points;
    if (!content.showsFiles())
        return points;
    for (const CircleArc& arc : content.arcs()) {
        // a file's arc with no plane or no start in it keeps those directions zero: its centre
        const bool unplaced = arc.normal == glm::dvec3(0.0) || arc.startDir == glm::dvec3(0.0);
        if (!arc.isFinite() || (arc.radius != 0.0 && arc.sweepAngle != 0.0 && !unplaced))
            continue;
        points.emplace_back(unplaced ? arc.center : arc.getStartPoint());
        points.back().size = kPointArcPixels;
    }
    return points;
}

std::vector<Point> contextPoints(const std::vector<Line>& lines)
{
    std::vector<Point> points;
    for (const Line& line : lines) {
        if (line.start == line.end) {
            points.emplace_back(line.start);
            points.back().size = 4.0f;
        }
    }
    return points;
}
} // namespace

void SceneRenderer::upload(const SceneContent& content)
{
    const ArcRange all = packArcs(content, 0, content.arcs().size());
    arcs.upload(all.records, all.commands);
    arcs.holdRises(content.rises());
    arcLines.makeBoxes(arcs, 0, all.records.size());
    curvesChanged = true;
    detailPass.upload(content.spheres());
    // the vertices go up relative to the scene's centre, where floats are finest
    centres.update(all.centres, content.origin());
    endMarks.update(all.ends);
    drawingLines.update(content.contextLines(), content.origin());
    faintLinesFrom = content.firstFaintLine();
    drawingPoints.update(contextPoints(content.contextLines()), content.origin());
    pointArcs.update(pointArcsOf(content), content.origin());
}

void SceneRenderer::update(const SceneContent& content, const SceneChange& change)
{
    const ArcRange range = packArcs(content, change.first, change.count);
    arcs.update(change.first, range.records, range.commands);
    // whole, not the range: a file read again may bring the scene's first helix, or take its last
    if (arcs.rises != 0 || !content.rises().empty())
        arcs.holdRises(content.rises());
    arcLines.makeBoxes(arcs, change.first, change.count);
    curvesChanged = true;
    detailPass.update(change.first, std::vector<ArcSphere>(content.spheres().begin() + static_cast<std::ptrdiff_t>(change.first),
                                                           content.spheres().begin() + static_cast<std::ptrdiff_t>(change.first + change.count)));
    centres.update(change.first, range.centres, content.origin());
    endMarks.update(change.first, range.ends);
    if (change.lines) {
        drawingLines.update(content.contextLines(), content.origin());
        faintLinesFrom = content.firstFaintLine();
        drawingPoints.update(contextPoints(content.contextLines()), content.origin());
    }
    pointArcs.update(pointArcsOf(content), content.origin());
}

void SceneRenderer::draw(const SceneView& view, const SceneReferences& references)
{
    lap("detail");
    if (curvesChanged) {
        arcLines.makeCurves(arcs, faint);
        curvesChanged = false;
    }
    lap("curve vertices");
    glClearColor(view.background[0], view.background[1], view.background[2], view.background[3]);
    // the stencil bits go with the depth bits: clearing both clears whole words of the packed
    // buffer, and the arc's stencil mark needs them cleared anyway
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // first and writing no depth: every arc drawn after covers them
    if (references.grid)
        grid.draw(*references.grid, view.width, view.height);
    if (references.triadView)
        triad.draw(*references.triadView, view.width, view.height);
    // a program that did not link has been reported; using it would only raise GL errors
    lap("clear and references");
    if (pointProgram.isLinked())
        drawCentres(view);
    // a drawing's own lines lie under its arcs
    if (lineProgram.isLinked() && view.drawingLines)
        drawDrawingLines(view);
    lap("centres and drawing lines");
    drawCurves(view);
    if (pointProgram.isLinked() && pointArcs.vertexCount > 0) {
        pointProgram.use();
        pointProgram.setMat4("mvp", view.mvp);
        pointProgram.setVec3("color", kArcColor);
        // over a zero radius's own centre, which lies at the same depth
        glDepthFunc(GL_LEQUAL);
        pointArcs.draw();
        glDepthFunc(GL_LESS);
    }
    drawSelection(view);
    lap("selection");
}

void SceneRenderer::drawDrawingLines(const SceneView& view)
{
    lineProgram.use();
    lineProgram.setMat4("mvp", view.mvp);
    lineProgram.setVec3("color", kDrawingLineColor);
    const std::size_t lines = drawingLines.vertexCount / 2;
    // a drawing without traverses draws its lines in one call, as it always did
    if (faintLinesFrom >= lines) {
        drawingLines.draw();
    } else {
        drawingLines.drawLines(0, faintLinesFrom);
        lineProgram.setVec3("color", glm::mix(glm::make_vec3(view.background), kDrawingLineColor, kFaintLineShare));
        drawingLines.drawLines(faintLinesFrom, lines - faintLinesFrom);
    }
    if (pointProgram.isLinked() && drawingPoints.vertexCount > 0) {
        pointProgram.use();
        pointProgram.setVec3("color", kDrawingLineColor);
        drawingPoints.draw();
    }
}

void SceneRenderer::drawCentres(const SceneView& view)
{
    pointProgram.use();
    pointProgram.setMat4("mvp", view.mvp);
    pointProgram.setVec3("color", kCentreColor);
    if (!marksBySize) {
        centres.draw();
        return;
    }
    if (view.allCentres) {
        marked.drawCentres(centres.vao);
        return;
    }
    // many arcs' centres hide the arcs themselves: only those the user looks at are shown, and
    // those that are all their arc draws
    centreOnly.drawCentres(centres.vao);
    const auto shown = [&](int arc) { return arc >= 0 && static_cast<GLuint>(arc) < centres.vertexCount; };
    if (shown(highlighted))
        centres.drawPoint(static_cast<GLuint>(highlighted));
    if (shown(view.hoveredArc) && view.hoveredArc != highlighted)
        centres.drawPoint(static_cast<GLuint>(view.hoveredArc));
}

void SceneRenderer::drawCurves(const SceneView& view)
{
    // where an arc touches its rectangle both lie at the same depth: the arc wins
    StencilMark arcOverBox;
    if (curveProgram.isLinked()) {
        curveProgram.use();
        curveProgram.setMat4("mvp", view.mvp);
        curveProgram.setVec3("color", kArcColor);
        curveProgram.setBool("ownColours", true);
        curveProgram.setBool("faintShown", faint.any());
        curveProgram.setVec3("background", glm::make_vec3(view.background));
        arcLines.drawCurves();
    }
    lap("curves");
    if (faint.any())
        faint.bind();
    // the marks sit on the arc, and win over the rectangle as the arc does
    if (const ShaderProgram* marks = useMarkProgram(view, kArcColor, arcs.size() > 0)) {
        marks->setBool("faintArcs", faint.any());
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 3, arcs.records);
        if (marksBySize)
            marked.drawMarks(endMarks.vao);
        else
            endMarks.draw();
    }
    lap("end marks");
    arcOverBox.holdMarked();
    if (lineProgram.isLinked()) {
        lineProgram.use();
        lineProgram.setMat4("mvp", view.mvp);
        lineProgram.setVec3("color", kBoxColor);
        lineProgram.setBool("faintArcs", faint.any());
        lineProgram.setVec3("background", glm::make_vec3(view.background));
        arcLines.drawBoxes();
        lineProgram.setBool("faintArcs", false);
    }
    lap("rectangles");
}

const ShaderProgram* SceneRenderer::useMarkProgram(const SceneView& view, const glm::vec3& colour, bool ownColours) const
{
    const ShaderProgram& marks = marksBySize ? fileMarkProgram : markProgram;
    if (!marks.isLinked())
        return nullptr;
    marks.use();
    marks.setMat4("mvp", view.mvp);
    marks.setVec2("screenSize", screenSize(view));
    marks.setVec3("color", colour);
    marks.setBool("ownColours", ownColours);
    marks.setBool("squaresHollowedLater", marksBySize);
    marks.setBool("faintArcs", false);
    marks.setVec3("background", glm::make_vec3(view.background));
    return &marks;
}

void SceneRenderer::drawSelection(const SceneView& view)
{
    if (highlighted < 0 || !curveProgram.isLinked() || !lineProgram.isLinked())
        return;
    const auto arc = static_cast<std::size_t>(highlighted);
    // drawn again over itself: the same points at the same depths pass an equal test
    glDepthFunc(GL_LEQUAL);
    StencilMark arcOverBox;
    curveProgram.use();
    curveProgram.setMat4("mvp", view.mvp);
    curveProgram.setVec3("color", kSelectedColor);
    curveProgram.setBool("ownColours", false);
    curveProgram.setBool("faintShown", false);
    arcLines.drawCurve(arc);
    // its marks as well: the arc's own colour gives way to the selection's, on them as on it
    if (useMarkProgram(view, kSelectedColor, false))
        endMarks.drawArc(arc);
    arcOverBox.holdMarked();
    lineProgram.use();
    lineProgram.setMat4("mvp", view.mvp);
    lineProgram.setVec3("color", kSelectedColor);
    arcLines.drawBox(arc);
    glDepthFunc(GL_LESS);
}

void SceneRenderer::drawRuler(const RulerShape& shape, const glm::dvec3& origin, const SceneView& view)
{
    ruler.update(shape, origin);
    ruler.draw(lineProgram, pointProgram, view.mvp, view.width, view.height);
}
