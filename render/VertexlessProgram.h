// A program whose vertices come from gl_VertexID and its uniforms alone, with the vertex array
// that core GL still needs bound for a draw, one that never holds a buffer or an attribute.
// Owns both.
#pragma once

#include <vector>

#include "render/Gl.h"
#include "render/ShaderProgram.h"

// Needs the context current from construction to destruction.
class VertexlessProgram {
public:
    explicit VertexlessProgram(const std::vector<ShaderStage>& stages);
    ~VertexlessProgram();
    VertexlessProgram(const VertexlessProgram&) = delete;
    VertexlessProgram& operator=(const VertexlessProgram&) = delete;

    // Whether there is anything to draw with: a program that did not link has been reported.
    bool usable() const { return program.isLinked(); }
    // Makes the program current (usable() only), for its uniforms and then draw().
    const ShaderProgram& use() const;
    // count vertices of mode with the empty vertex array, under the current program.
    void draw(GLenum mode, GLsizei count) const;
    GLuint vertexArrayName() const { return vertexArray; }

private:
    ShaderProgram program;
    GLuint vertexArray = 0;
};
