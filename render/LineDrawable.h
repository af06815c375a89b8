// Line segments on the GPU, drawn as GL_LINES: two 12-byte vertices (x, y, z) per segment.
#pragma once

#include <vector>

#include "geometry/Line.h"
#include "render/Drawable.h"
#include "render/Gl.h"

class LineDrawable : public Drawable {
public:
    // Makes no GL call; the GL objects are created at the first update.
    LineDrawable() = default;
    virtual ~LineDrawable();
    LineDrawable(const LineDrawable&) = delete;
    LineDrawable& operator=(const LineDrawable&) = delete;

    // Replaces the whole buffer; leaves the vertex array bound.
    // Positions relative to origin (see VertexPacking).
    void update(const std::vector<Line>& lines, const glm::dvec3& origin = glm::dvec3(0.0));
    void draw() override;
    // Lines [first, first + count) of the last update alone, those past its end left out.
    void drawLines(std::size_t first, std::size_t count) const;
    void deleteBuffers() override;

    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint vertexCount = 0;
};
