// The marks that show which way an arc runs: a hollow square at its start and an arrowhead at its
// end, drawn as GL_POINTS that the mark shaders widen to a fixed size in pixels. One 24-byte
// vertex (x, y, z, then a direction) per mark: a zero direction marks a start. Every arc has
// its two vertices, in the arcs' order, so that one arc's marks can be replaced alone; those of
// an arc without ends lie at not-a-number, which the mark shaders drop.
#pragma once

#include <optional>
#include <vector>

#include "geometry/ArcEnds.h"
#include "render/Drawable.h"
#include "render/Gl.h"

class ArcEndMarks : public Drawable {
public:
    // Makes no GL call; the GL objects are created at the first update.
    ArcEndMarks() = default;
    virtual ~ArcEndMarks();
    ArcEndMarks(const ArcEndMarks&) = delete;
    ArcEndMarks& operator=(const ArcEndMarks&) = delete;

    // Replaces the whole buffer with the marks of ends, positions relative to the origin the
    // program's mvp takes; no ends: nothing is drawn. Leaves the vertex array bound.
    void update(const std::optional<ArcEnds>& ends);
    // The marks of every arc's ends, in one buffer.
    void update(const std::vector<std::optional<ArcEnds>>& ends);
    // Replaces the marks of arcs from first on, which must lie within those of the last update.
    void update(std::size_t first, const std::vector<std::optional<ArcEnds>>& ends);
    void draw() override;
    // The two marks of arc i alone (an index of the last update's arcs).
    void drawArc(std::size_t i) const;
    void deleteBuffers() override;

    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint vertexCount = 0;
};
