#include "render/ArcLines.h"

#include <algorithm>

#include "render/ComputeGroups.h"

namespace {
// shaders/curve_lines.comp's vertex: a position and the file's colour as four bytes
constexpr GLsizei kCurveVertexBytes = 16;
constexpr GLsizei kBoxVertexBytes = 12;

// Makes room for bytes in buffer, which loses what it held.
void reserve(GLuint buffer, GLsizeiptr bytes)
{
    glNamedBufferData(buffer, std::max<GLsizeiptr>(bytes, 16), nullptr, GL_DYNAMIC_DRAW);
}
} // namespace

ArcLines::ArcLines(const std::vector<ShaderStage>& curvePass, const std::vector<ShaderStage>& boxPass)
    : curveProgram(curvePass), boxProgram(boxPass)
{
}

ArcLines::~ArcLines()
{
    if (curveVao == 0)
        return;
    glDeleteVertexArrays(1, &curveVao);
    glDeleteVertexArrays(1, &boxVao);
    const GLuint buffers[] = {starts, curveVertices, boxVertices};
    glDeleteBuffers(3, buffers);
}

void ArcLines::create()
{
    glCreateVertexArrays(1, &curveVao);
    glCreateVertexArrays(1, &boxVao);
    glCreateBuffers(1, &starts);
    glCreateBuffers(1, &curveVertices);
    glCreateBuffers(1, &boxVertices);
    reserve(curveVertices, 0);
    reserve(boxVertices, 0);
    glVertexArrayVertexBuffer(curveVao, 0, curveVertices, 0, kCurveVertexBytes);
    glEnableVertexArrayAttrib(curveVao, 0);
    glVertexArrayAttribFormat(curveVao, 0, 3, GL_FLOAT, GL_FALSE, 0);
    glVertexArrayAttribBinding(curveVao, 0, 0);
    glEnableVertexArrayAttrib(curveVao, 1);
    glVertexArrayAttribFormat(curveVao, 1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 12);
    glVertexArrayAttribBinding(curveVao, 1, 0);
    glVertexArrayVertexBuffer(boxVao, 0, boxVertices, 0, kBoxVertexBytes);
    glEnableVertexArrayAttrib(boxVao, 0);
    glVertexArrayAttribFormat(boxVao, 0, 3, GL_FLOAT, GL_FALSE, 0);
    glVertexArrayAttribBinding(boxVao, 0, 0);
}

void ArcLines::makeBoxes(const ArcBuffer& arcs, std::size_t first, std::size_t count)
{
    if (curveVao == 0)
        create();
    if (arcs.size() != boxCount) {
        boxCount = arcs.size();
        reserve(boxVertices, static_cast<GLsizeiptr>(boxCount * 8 * kBoxVertexBytes));
        first = 0;
        count = boxCount;
    }
    if (count == 0 || !boxProgram.isLinked())
        return;
    boxProgram.use();
    glUniform1ui(boxProgram.getUniformLocation("firstArc"), static_cast<GLuint>(first));
    glUniform1ui(boxProgram.getUniformLocation("arcCount"), static_cast<GLuint>(count));
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, arcs.records);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 1, boxVertices);
    glDispatchCompute(groupsFor(count), 1, 1);
    glMemoryBarrier(GL_VERTEX_ATTRIB_ARRAY_BARRIER_BIT);
}

void ArcLines::makeCurves(const ArcBuffer& arcs)
{
    if (curveVao == 0)
        create();
    // the counts may have been written on the GPU
    glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);
    segmentStart = segmentStarts(arcs.readCommands(), kMaxCurveSegments);
    const std::uint32_t total = segmentStart.back();
    glNamedBufferData(starts, static_cast<GLsizeiptr>(segmentStart.size() * sizeof(std::uint32_t)),
                      segmentStart.data(), GL_DYNAMIC_DRAW);
    // room grows by a quarter more than asked, so that a slowly turning view does not make it
    // again every frame; it is given back when it is four times what is needed
    if (total > curveRoom || total < curveRoom / 4) {
        curveRoom = total + total / 4;
        reserve(curveVertices, static_cast<GLsizeiptr>(curveRoom) * 2 * kCurveVertexBytes);
    }
    if (total == 0 || !curveProgram.isLinked())
        return;
    curveProgram.use();
    glUniform1ui(curveProgram.getUniformLocation("arcCount"), static_cast<GLuint>(arcs.size()));
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, arcs.records);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 1, starts);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 2, curveVertices);
    glDispatchCompute(groupsFor(arcs.size()), 1, 1);
    glMemoryBarrier(GL_VERTEX_ATTRIB_ARRAY_BARRIER_BIT);
}

void ArcLines::drawCurves() const
{
    if (segmentStart.empty() || segmentStart.back() == 0 || !curveProgram.isLinked())
        return;
    glBindVertexArray(curveVao);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(2 * segmentStart.back()));
    glBindVertexArray(0);
}

void ArcLines::drawCurve(std::size_t i) const
{
    if (i + 1 >= segmentStart.size() || !curveProgram.isLinked())
        return;
    glBindVertexArray(curveVao);
    glDrawArrays(GL_LINES, static_cast<GLint>(2 * segmentStart[i]),
                 static_cast<GLsizei>(2 * (segmentStart[i + 1] - segmentStart[i])));
    glBindVertexArray(0);
}

void ArcLines::drawBoxes() const
{
    if (boxCount == 0 || !boxProgram.isLinked())
        return;
    glBindVertexArray(boxVao);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(8 * boxCount));
    glBindVertexArray(0);
}

void ArcLines::drawBox(std::size_t i) const
{
    if (i >= boxCount || !boxProgram.isLinked())
        return;
    glBindVertexArray(boxVao);
    glDrawArrays(GL_LINES, static_cast<GLint>(8 * i), 8);
    glBindVertexArray(0);
}
