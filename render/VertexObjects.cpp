#include "render/VertexObjects.h"

void createVertexObjects(GLuint& vao, GLuint& vbo)
{
    if (vao == 0)
        glGenVertexArrays(1, &vao);
    if (vbo == 0)
        glGenBuffers(1, &vbo);
}

void uploadVertices(GLuint vao, GLuint vbo, const std::vector<float>& vertices)
{
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
}

void drawVertices(GLuint vao, GLenum mode, GLuint count)
{
    if (vao == 0)
        return;
    glBindVertexArray(vao);
    glDrawArrays(mode, 0, static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

void deleteVertexObjects(GLuint& vao, GLuint& vbo)
{
    if (vao != 0)
        glDeleteVertexArrays(1, &vao);
    if (vbo != 0)
        glDeleteBuffers(1, &vbo);
    vao = 0;
    vbo = 0;
}
