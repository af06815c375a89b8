#include "render/MarkedArcs.h"

namespace {
void drawPoints(GLuint vao, GLuint indices, GLsizei count)
{
    if (count == 0 || vao == 0)
        return;
    // centres take their size from the vertex stage
    glEnable(GL_PROGRAM_POINT_SIZE);
    glVertexArrayElementBuffer(vao, indices);
    glBindVertexArray(vao);
    glDrawElements(GL_POINTS, count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}
} // namespace

MarkedArcs::~MarkedArcs()
{
    if (centreIndices == 0)
        return;
    const GLuint buffers[] = {centreIndices, markIndices};
    glDeleteBuffers(2, buffers);
}

void MarkedArcs::update(const std::vector<std::uint32_t>& arcs)
{
    if (centreIndices == 0) {
        glCreateBuffers(1, &centreIndices);
        glCreateBuffers(1, &markIndices);
    }
    std::vector<std::uint32_t> marks;
    marks.reserve(2 * arcs.size());
    for (std::uint32_t arc : arcs) {
        marks.push_back(2 * arc);
        marks.push_back(2 * arc + 1);
    }
    glNamedBufferData(centreIndices, static_cast<GLsizeiptr>(arcs.size() * sizeof(std::uint32_t)), arcs.data(),
                      GL_DYNAMIC_DRAW);
    glNamedBufferData(markIndices, static_cast<GLsizeiptr>(marks.size() * sizeof(std::uint32_t)), marks.data(),
                      GL_DYNAMIC_DRAW);
    count = static_cast<GLsizei>(arcs.size());
}

void MarkedArcs::drawCentres(GLuint centresVao) const { drawPoints(centresVao, centreIndices, count); }

void MarkedArcs::drawMarks(GLuint marksVao) const { drawPoints(marksVao, markIndices, 2 * count); }
