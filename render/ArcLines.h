// Every arc's curve and rectangle as plain line vertices, made on the GPU from the arcs' records
// by compute passes: the curves' whenever their detail changes, the rectangles' when the
// records do; each kind is then drawn by one draw of plain vertices. A draw per arc (a
// multi-draw's entries, an instanced draw's instances) costs llvmpipe's one submitting thread
// about a microsecond each, and the vertex shader that made points from records did the same
// work again every frame. Where each curve lies among the vertices is a prefix sum on the GPU
// too, into indirect commands the draws read: of the counts only their total, one word, comes
// back to the CPU, to size the vertices' buffer. Owns its programs, buffers and vertex arrays.
#pragma once

#include <cstdint>
#include <vector>

#include "render/ArcBuffer.h"
#include "render/ArcDetail.h"
#include "render/FaintArcs.h"
#include "render/ShaderProgram.h"

// The compute passes' sources: the curves' starts, their vertices, and the rectangles'.
struct ArcLinePasses {
    std::vector<ShaderStage> curveStarts;
    std::vector<ShaderStage> curves;
    std::vector<ShaderStage> boxes;
};

class ArcLines {
public:
    // Needs a current context; the buffers are made at the first use. The curves together take
    // at most maxSegments segments (segmentStarts).
    explicit ArcLines(const ArcLinePasses& passes, std::uint32_t maxSegments = kMaxCurveSegments);
    ~ArcLines();
    ArcLines(const ArcLines&) = delete;
    ArcLines& operator=(const ArcLines&) = delete;

    // Makes the rectangles of arcs [first, first + count) of arcs, all of them when their number
    // changed since the last call.
    void makeBoxes(const ArcBuffer& arcs, std::size_t first, std::size_t count);
    // Makes every curve with the points its command on the GPU says, marking the vertices of
    // the arcs faint says are left out. The buffer of the draws' commands is made again only
    // when the number of arcs changes.
    void makeCurves(const ArcBuffer& arcs, const FaintArcs& faint = FaintArcs());

    // Under shaders/curve.vert: every curve, or one alone (an index of the arcs).
    void drawCurves() const;
    void drawCurve(std::size_t i) const;
    // Under shaders/line.vert: every rectangle, or one alone.
    void drawBoxes() const;
    void drawBox(std::size_t i) const;

    // glDrawArraysIndirect's commands for GL_LINES that the starts' pass wrote at the last
    // makeCurves: one an arc, then the one for every curve; 0 before it.
    GLuint lineCommands() const { return curveCommands; }
    // The curves' line vertices the last makeCurves wrote, 16 bytes each (x, y, z, then the
    // colour's four bytes), where lineCommands() says; 0 before it.
    GLuint curveVertexBuffer() const { return curveVertices; }

private:
    void create();
    void holdCommandsFor(std::size_t arcs);
    void drawLineCommand(std::size_t i) const;
    bool curvesUsable() const { return startsProgram.isLinked() && curveProgram.isLinked(); }

    ShaderProgram startsProgram;
    ShaderProgram curveProgram;
    ShaderProgram boxProgram;
    std::uint32_t maxSegments;
    GLuint curveVao = 0;
    GLuint boxVao = 0;
    GLuint curveVertices = 0;
    GLuint boxVertices = 0;
    // immutable, for commandArcs arcs: the draws' commands and the starts' pass's sums
    GLuint curveCommands = 0;
    GLuint chunkSums = 0;
    std::size_t commandArcs = 0;
    // the vertices' buffer's room, in segments
    std::uint32_t curveRoom = 0;
    std::size_t boxCount = 0;
};
