#include "render/LineDrawable.h"

#include "render/VertexAttribute.h"
#include "render/VertexPacking.h"
#include "render/VertexObjects.h"

#include <algorithm>

LineDrawable::~LineDrawable() { deleteBuffers(); }

void LineDrawable::update(const std::vector<Line>& lines, const glm::dvec3& origin)
{
    vertexCount = static_cast<GLuint>(2 * lines.size());
    createVertexObjects(vao, vbo);
    uploadVertices(vao, vbo, packLineVertices(lines, origin));
    setupVertexAttributes(12, {{0, 3, GL_FLOAT, GL_FALSE}});
}

void LineDrawable::draw() { drawVertices(vao, GL_LINES, vertexCount); }

void LineDrawable::drawLines(std::size_t first, std::size_t count) const
{
    const std::size_t lines = vertexCount / 2;
    if (vao == 0 || first >= lines)
        return;
    glBindVertexArray(vao);
    glDrawArrays(GL_LINES, static_cast<GLint>(2 * first), static_cast<GLsizei>(2 * std::min(count, lines - first)));
    glBindVertexArray(0);
}

void LineDrawable::deleteBuffers() { deleteVertexObjects(vao, vbo); }
