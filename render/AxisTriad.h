// The axis triad in the framebuffer's bottom-right corner: X red, Y green, Z blue, turned as the
// camera turns, drawn from uniforms alone (no vertex buffer).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "render/ShaderProgram.h"
#include "render/VertexlessProgram.h"

// Needs the context current from construction to destruction.
class AxisTriad {
public:
    explicit AxisTriad(const std::vector<ShaderStage>& stages) : bars(stages) {}

    // The world's axes as view turns them (see triadAxes), into a framebuffer of width x
    // height pixels, nearest last; writes no depth, so that whatever comes after covers it.
    void draw(const glm::dmat4& view, int width, int height) const;

private:
    VertexlessProgram bars; // the bars' corners come from gl_VertexID alone
};
