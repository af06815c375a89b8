#include "render/ArcBuffer.h"

#include <algorithm>
#include <cstddef>

namespace {
// where the shaders read each field of a record (binding 0) and of a command (binding 1)
enum Location : GLuint {
    kCenter = 0,
    kXAxis = 1,
    kYAxis = 2,
    kSweep = 3,
    kBoxCornerAndEdge1 = 4,
    kBoxHeight = 5,
    kColor = 6,
    kFlags = 7,
    kPointCount = 8,
};

void floatAttribute(GLuint vao, GLuint location, GLint size, GLuint offset, GLuint binding)
{
    glEnableVertexArrayAttrib(vao, location);
    glVertexArrayAttribFormat(vao, location, size, GL_FLOAT, GL_FALSE, offset);
    glVertexArrayAttribBinding(vao, location, binding);
}

void integerAttribute(GLuint vao, GLuint location, GLenum type, GLuint offset, GLuint binding)
{
    glEnableVertexArrayAttrib(vao, location);
    glVertexArrayAttribIFormat(vao, location, 1, type, offset);
    glVertexArrayAttribBinding(vao, location, binding);
}

template <class T>
GLsizeiptr bytesOf(const std::vector<T>& items)
{
    return static_cast<GLsizeiptr>(items.size() * sizeof(T));
}
} // namespace

ArcBuffer::~ArcBuffer()
{
    if (vao != 0)
        glDeleteVertexArrays(1, &vao);
    if (records != 0)
        glDeleteBuffers(1, &records);
    if (commands != 0)
        glDeleteBuffers(1, &commands);
}

void ArcBuffer::create()
{
    glCreateVertexArrays(1, &vao);
    glCreateBuffers(1, &records);
    glCreateBuffers(1, &commands);
    // every attribute advances once per instance: a draw's base instance picks its arc, and
    // gl_VertexID says which of its points is made
    glVertexArrayVertexBuffer(vao, 0, records, 0, sizeof(ArcRecord));
    glVertexArrayBindingDivisor(vao, 0, 1);
    glVertexArrayVertexBuffer(vao, 1, commands, 0, sizeof(DrawCommand));
    glVertexArrayBindingDivisor(vao, 1, 1);
    floatAttribute(vao, kCenter, 3, offsetof(ArcRecord, center), 0);
    floatAttribute(vao, kXAxis, 3, offsetof(ArcRecord, xAxis), 0);
    floatAttribute(vao, kYAxis, 3, offsetof(ArcRecord, yAxis), 0);
    floatAttribute(vao, kSweep, 1, offsetof(ArcRecord, sweep), 0);
    floatAttribute(vao, kBoxCornerAndEdge1, 4, offsetof(ArcRecord, boxCorner), 0);
    floatAttribute(vao, kBoxHeight, 1, offsetof(ArcRecord, boxHeight), 0);
    glEnableVertexArrayAttrib(vao, kColor);
    glVertexArrayAttribFormat(vao, kColor, 3, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(ArcRecord, color));
    glVertexArrayAttribBinding(vao, kColor, 0);
    integerAttribute(vao, kFlags, GL_UNSIGNED_BYTE, offsetof(ArcRecord, flags), 0);
    // the curve's shader divides its sweep by the number of points its own command draws
    integerAttribute(vao, kPointCount, GL_UNSIGNED_INT, offsetof(DrawCommand, count), 1);
}

void ArcBuffer::upload(const std::vector<ArcRecord>& arcRecords, const std::vector<DrawCommand>& arcCommands)
{
    if (vao == 0)
        create();
    glNamedBufferData(records, bytesOf(arcRecords), arcRecords.data(), GL_STATIC_DRAW);
    glNamedBufferData(commands, bytesOf(arcCommands), arcCommands.data(), GL_STATIC_DRAW);
    drawn = arcCommands;
}

void ArcBuffer::update(std::size_t first, const std::vector<ArcRecord>& arcRecords,
                       const std::vector<DrawCommand>& arcCommands)
{
    glNamedBufferSubData(records, static_cast<GLintptr>(first * sizeof(ArcRecord)), bytesOf(arcRecords),
                         arcRecords.data());
    glNamedBufferSubData(commands, static_cast<GLintptr>(first * sizeof(DrawCommand)), bytesOf(arcCommands),
                         arcCommands.data());
    std::copy(arcCommands.begin(), arcCommands.end(), drawn.begin() + static_cast<std::ptrdiff_t>(first));
}

void ArcBuffer::updateCommands(const std::vector<DrawCommand>& arcCommands)
{
    glNamedBufferSubData(commands, 0, bytesOf(arcCommands), arcCommands.data());
    drawn = arcCommands;
}

void ArcBuffer::drawArcs() const
{
    if (drawn.empty())
        return;
    glBindVertexArray(vao);
    glBindBuffer(GL_DRAW_INDIRECT_BUFFER, commands);
    glMultiDrawArraysIndirect(GL_LINE_STRIP, nullptr, static_cast<GLsizei>(drawn.size()), 0);
    glBindBuffer(GL_DRAW_INDIRECT_BUFFER, 0);
    glBindVertexArray(0);
}

void ArcBuffer::drawArc(std::size_t i) const
{
    if (i >= drawn.size())
        return;
    // by its own command: its count may have been written on the GPU
    glBindVertexArray(vao);
    glBindBuffer(GL_DRAW_INDIRECT_BUFFER, commands);
    glDrawArraysIndirect(GL_LINE_STRIP, reinterpret_cast<const void*>(i * sizeof(DrawCommand)));
    glBindBuffer(GL_DRAW_INDIRECT_BUFFER, 0);
    glBindVertexArray(0);
}

void ArcBuffer::drawBoxes() const
{
    if (drawn.empty())
        return;
    glBindVertexArray(vao);
    glDrawArraysInstanced(GL_LINES, 0, 8, static_cast<GLsizei>(drawn.size()));
    glBindVertexArray(0);
}

void ArcBuffer::drawBox(std::size_t i) const
{
    if (i >= drawn.size())
        return;
    glBindVertexArray(vao);
    glDrawArraysInstancedBaseInstance(GL_LINES, 0, 8, 1, static_cast<GLuint>(i));
    glBindVertexArray(0);
}
