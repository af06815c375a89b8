#include "render/VertexAttribute.h"

void setupVertexAttributes(GLsizei stride, std::initializer_list<VertexAttribute> attributes)
{
    std::uintptr_t offset = 0;
    for (const VertexAttribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.index);
        glVertexAttribPointer(attribute.index, attribute.size, attribute.type, attribute.normalized,
                              stride, reinterpret_cast<const void*>(offset));
        offset += static_cast<std::uintptr_t>(attribute.size) * sizeOfGLType(attribute.type);
    }
}

std::uint32_t sizeOfGLType(GLenum type)
{
    switch (type) {
    case GL_INT:
    case GL_UNSIGNED_INT:
    case GL_FLOAT:
        return 4;
    default:
        return 0;
    }
}
