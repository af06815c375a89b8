// Points on the GPU, drawn as GL_POINTS: one 16-byte vertex (x, y, z, size in pixels) each.
#pragma once

#include <vector>

#include "geometry/Point.h"
#include "render/Drawable.h"
#include "render/Gl.h"

class PointDrawable : public Drawable {
public:
    // Makes no GL call; the GL objects are created at the first update.
    PointDrawable() = default;
    virtual ~PointDrawable();
    PointDrawable(const PointDrawable&) = delete;
    PointDrawable& operator=(const PointDrawable&) = delete;

    // Replaces the whole buffer; leaves the vertex array bound.
    // Positions relative to origin (see VertexPacking).
    void update(const std::vector<Point>& points, const glm::dvec3& origin = glm::dvec3(0.0));
    // Replaces the points from first on, which must lie within those of the last update.
    void update(std::size_t first, const std::vector<Point>& points, const glm::dvec3& origin);
    void draw() override;
    // The one point at index, which must lie below vertexCount.
    void drawPoint(GLuint index) const;
    void deleteBuffers() override;

    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint vertexCount = 0;
};
