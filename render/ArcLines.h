// Every arc's curve and rectangle as plain line vertices, made on the GPU from the arcs' records
// by two compute passes: the curves' whenever their detail changes, the rectangles' when the
// records do; each kind is then drawn by one glDrawArrays of plain vertices. A draw per arc (a
// multi-draw's entries, an instanced draw's instances) costs llvmpipe's one submitting thread
// about a microsecond each, and the vertex shader that made points from records did the same
// work again every frame. Owns its programs, buffers and vertex arrays.
#pragma once

#include <cstdint>
#include <vector>

#include "render/ArcBuffer.h"
#include "render/ArcDetail.h"
#include "render/ShaderProgram.h"

class ArcLines {
public:
    // Needs a current context; the buffers are made at the first use.
    ArcLines(const std::vector<ShaderStage>& curvePass, const std::vector<ShaderStage>& boxPass);
    ~ArcLines();
    ArcLines(const ArcLines&) = delete;
    ArcLines& operator=(const ArcLines&) = delete;

    // Makes the rectangles of arcs [first, first + count) of arcs, all of them when their number
    // changed since the last call.
    void makeBoxes(const ArcBuffer& arcs, std::size_t first, std::size_t count);
    // Makes every curve with the points its command on the GPU says.
    void makeCurves(const ArcBuffer& arcs);

    // Under shaders/curve.vert: every curve, or one alone (an index of the arcs).
    void drawCurves() const;
    void drawCurve(std::size_t i) const;
    // Under shaders/line.vert: every rectangle, or one alone.
    void drawBoxes() const;
    void drawBox(std::size_t i) const;

private:
    void create();

    ShaderProgram curveProgram;
    ShaderProgram boxProgram;
    GLuint curveVao = 0;
    GLuint boxVao = 0;
    GLuint starts = 0;
    GLuint curveVertices = 0;
    GLuint boxVertices = 0;
    // the vertices' buffer's room, in segments
    std::uint32_t curveRoom = 0;
    std::size_t boxCount = 0;
    // as on the GPU: one entry an arc and the total
    std::vector<std::uint32_t> segmentStart;
};
