// The reference grid: lines every spacing units across a square of a plane, drawn from uniforms
// alone (no vertex buffer) so that following the zoom costs no upload. Lines, not a shaded
// square: on a software rasteriser the cost follows the pixels the lines cover, not the screen.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "render/ShaderProgram.h"
#include "render/VertexlessProgram.h"

// Where the grid lies in a frame, in what mvp takes (relative to the document's origin).
struct GridPlacement {
    glm::mat4 mvp{1.0f};
    // on a line crossing; xAxis and yAxis unit and at right angles
    glm::vec3 centre{0.0f};
    glm::vec3 xAxis{1.0f, 0.0f, 0.0f};
    glm::vec3 yAxis{0.0f, 1.0f, 0.0f};
    // world units between lines, more than 0
    float spacing = 1.0f;
    // centre's step numbers along the axes modulo 10: where the tenth lines fall
    glm::vec2 majorPhase{0.0f};
};

// Needs the context current from construction to destruction.
class GridDrawable {
public:
    explicit GridDrawable(const std::vector<ShaderStage>& stages) : lines(stages) {}

    // Blends the grid into what is drawn, writing no depth, so that whatever comes after
    // covers it; leaves blending, the depth test and the depth mask as it found them.
    // width x height: the framebuffer's pixels.
    void draw(const GridPlacement& placement, int width, int height) const;

    // how many steps the square reaches out from its centre each way, and the pieces of each
    // line (as the vertex shader has them)
    static constexpr int kExtentSteps = 50;
    static constexpr int kPieces = 16;

private:
    VertexlessProgram lines; // the lines' ends come from gl_VertexID alone
};
