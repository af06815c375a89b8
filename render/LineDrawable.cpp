#include "render/LineDrawable.h"

#include "render/VertexAttribute.h"
#include "render/VertexPacking.h"
#include "render/VertexObjects.h"

LineDrawable::~LineDrawable() { deleteBuffers(); }

void LineDrawable::update(const std::vector<Line>& lines, const glm::dvec3& origin)
{
    vertexCount = static_cast<GLuint>(2 * lines.size());
    createVertexObjects(vao, vbo);
    uploadVertices(vao, vbo, packLineVertices(lines, origin));
    setupVertexAttributes(12, {{0, 3, GL_FLOAT, GL_FALSE}});
}

void LineDrawable::draw() { drawVertices(vao, GL_LINES, vertexCount); }

void LineDrawable::deleteBuffers() { deleteVertexObjects(vao, vbo); }
