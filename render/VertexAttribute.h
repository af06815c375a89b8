// Declaring interleaved vertex layouts on the bound vertex array and array buffer.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "render/Gl.h"

struct VertexAttribute {
    GLuint index;
    GLint size;
    GLenum type;
    GLboolean normalized;
};

// Enables each attribute at the byte offset that the ones before it take up.
void setupVertexAttributes(GLsizei stride, std::initializer_list<VertexAttribute> attributes);

// Bytes of one component of GL_INT, GL_UNSIGNED_INT or GL_FLOAT; 0 for any other type.
std::uint32_t sizeOfGLType(GLenum type);
