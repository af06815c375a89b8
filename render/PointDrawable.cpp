#include "render/PointDrawable.h"

#include "render/VertexAttribute.h"
#include "render/VertexPacking.h"
#include "render/VertexObjects.h"

PointDrawable::~PointDrawable() { deleteBuffers(); }

void PointDrawable::update(const std::vector<Point>& points, const glm::dvec3& origin)
{
    vertexCount = static_cast<GLuint>(points.size());
    createVertexObjects(vao, vbo);
    uploadVertices(vao, vbo, packPointVertices(points, origin));
    setupVertexAttributes(16, {{0, 3, GL_FLOAT, GL_FALSE}, {1, 1, GL_FLOAT, GL_FALSE}});
}

void PointDrawable::update(std::size_t first, const std::vector<Point>& points, const glm::dvec3& origin)
{
    const std::vector<float> vertices = packPointVertices(points, origin);
    glNamedBufferSubData(vbo, static_cast<GLintptr>(first * 4 * sizeof(float)),
                         static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data());
}

void PointDrawable::draw()
{
    // the vertex stage gives each point its size
    glEnable(GL_PROGRAM_POINT_SIZE);
    drawVertices(vao, GL_POINTS, vertexCount);
}

void PointDrawable::drawPoint(GLuint index) const
{
    glEnable(GL_PROGRAM_POINT_SIZE);
    glBindVertexArray(vao);
    glDrawArrays(GL_POINTS, static_cast<GLint>(index), 1);
    glBindVertexArray(0);
}

void PointDrawable::deleteBuffers() { deleteVertexObjects(vao, vbo); }
