#include "render/VertexlessProgram.h"

VertexlessProgram::VertexlessProgram(const std::vector<ShaderStage>& stages) : program(stages)
{
    glCreateVertexArrays(1, &vertexArray);
}

VertexlessProgram::~VertexlessProgram()
{
    if (vertexArray != 0)
        glDeleteVertexArrays(1, &vertexArray);
}

const ShaderProgram& VertexlessProgram::use() const
{
    program.use();
    return program;
}

void VertexlessProgram::draw(GLenum mode, GLsizei count) const
{
    glBindVertexArray(vertexArray);
    glDrawArrays(mode, 0, count);
    glBindVertexArray(0);
}
