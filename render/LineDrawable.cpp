#include "render/LineDrawable.h"

#include "render/VertexAttribute.h"
#include "render/VertexObjects.h"

LineDrawable::~LineDrawable() { deleteBuffers(); }

void LineDrawable::update(const std::vector<Line>& lines)
{
    vertexCount = static_cast<GLuint>(2 * lines.size());
    createVertexObjects(vao, vbo);
    std::vector<float> vertices;
    vertices.reserve(static_cast<std::size_t>(vertexCount) * 3);
    for (const Line& line : lines)
        vertices.insert(vertices.end(),
                        {line.start.x, line.start.y, line.start.z, line.end.x, line.end.y, line.end.z});
    uploadVertices(vao, vbo, vertices);
    setupVertexAttributes(12, {{0, 3, GL_FLOAT, GL_FALSE}});
}

void LineDrawable::draw() { drawVertices(vao, GL_LINES, vertexCount); }

void LineDrawable::deleteBuffers() { deleteVertexObjects(vao, vbo); }
