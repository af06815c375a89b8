// Which arcs' centres and end marks are drawn, as index buffers into the centres' points (one an
// arc) and the marks' (two an arc): the points of the others never reach the geometry stage,
// which costs llvmpipe's submitting thread far more than the vertex stage. Owns its two buffers.
#pragma once

#include <cstdint>
#include <vector>

#include "render/Gl.h"

class MarkedArcs {
public:
    // Makes no GL call; the buffers are made at the first update.
    MarkedArcs() = default;
    ~MarkedArcs();
    MarkedArcs(const MarkedArcs&) = delete;
    MarkedArcs& operator=(const MarkedArcs&) = delete;

    // Arcs by their index, each once.
    void update(const std::vector<std::uint32_t>& arcs);
    // The marked arcs' points of a vertex array of one point an arc, or of two.
    void drawCentres(GLuint centresVao) const;
    void drawMarks(GLuint marksVao) const;

private:
    GLuint centreIndices = 0;
    GLuint markIndices = 0;
    GLsizei count = 0;
};
