#include "render/PointDrawable.h"

#include "render/VertexAttribute.h"
#include "render/VertexObjects.h"

PointDrawable::~PointDrawable() { deleteBuffers(); }

void PointDrawable::update(const std::vector<Point>& points)
{
    vertexCount = static_cast<GLuint>(points.size());
    createVertexObjects(vao, vbo);
    std::vector<float> vertices;
    vertices.reserve(static_cast<std::size_t>(vertexCount) * 4);
    for (const Point& point : points)
        vertices.insert(vertices.end(),
                        {point.position.x, point.position.y, point.position.z, point.size});
    uploadVertices(vao, vbo, vertices);
    setupVertexAttributes(16, {{0, 3, GL_FLOAT, GL_FALSE}, {1, 1, GL_FLOAT, GL_FALSE}});
}

void PointDrawable::draw() { drawVertices(vao, GL_POINTS, vertexCount); }

void PointDrawable::deleteBuffers() { deleteVertexObjects(vao, vbo); }
