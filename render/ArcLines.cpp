#include "render/ArcLines.h"

#include <algorithm>

#include "render/ComputeGroups.h"

namespace {
// shaders/curve_lines.comp's vertex: a position and the file's colour as four bytes
constexpr GLsizei kCurveVertexBytes = 16;
constexpr GLsizei kBoxVertexBytes = 12;
// glDrawArraysIndirect's command: count, instance count, first, base instance
constexpr std::size_t kCommandBytes = 16;

// shaders/curve_starts.comp: the arcs each invocation walks, and its local size
constexpr std::size_t kStartsChunk = 64;
constexpr std::size_t kStartsGroup = 64;

std::size_t chunksOf(std::size_t arcs) { return (arcs + kStartsChunk - 1) / kStartsChunk; }

// the groups of a step: one invocation for the steps over the chunks' sums, else one a chunk
GLuint startsGroups(GLuint step, std::size_t arcs)
{
    if (step == 1 || step == 3)
        return 1;
    return static_cast<GLuint>((chunksOf(arcs) + kStartsGroup - 1) / kStartsGroup);
}

std::uint32_t readWord(GLuint buffer, std::size_t index)
{
    std::uint32_t word = 0;
    glGetNamedBufferSubData(buffer, static_cast<GLintptr>(index * sizeof(word)), sizeof(word), &word);
    return word;
}

// Makes room for bytes in buffer, which loses what it held.
void reserve(GLuint buffer, GLsizeiptr bytes)
{
    glNamedBufferData(buffer, std::max<GLsizeiptr>(bytes, 16), nullptr, GL_DYNAMIC_DRAW);
}
} // namespace

ArcLines::ArcLines(const ArcLinePasses& passes, std::uint32_t maxCurveSegments)
    : startsProgram(passes.curveStarts), curveProgram(passes.curves), boxProgram(passes.boxes),
      maxSegments(maxCurveSegments)
{
}

ArcLines::~ArcLines()
{
    if (curveVao == 0)
        return;
    glDeleteVertexArrays(1, &curveVao);
    glDeleteVertexArrays(1, &boxVao);
    const GLuint buffers[] = {curveVertices, boxVertices, curveCommands, chunkSums};
    glDeleteBuffers(4, buffers);
}

void ArcLines::create()
{
    glCreateVertexArrays(1, &curveVao);
    glCreateVertexArrays(1, &boxVao);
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

void ArcLines::holdCommandsFor(std::size_t arcs)
{
    if (curveCommands != 0 && arcs == commandArcs)
        return;
    if (curveCommands != 0) {
        const GLuint buffers[] = {curveCommands, chunkSums};
        glDeleteBuffers(2, buffers);
    }
    // storage that cannot be given another size: a view that changes makes no new one
    glCreateBuffers(1, &curveCommands);
    glCreateBuffers(1, &chunkSums);
    // the pass writes only the counts and firsts: a scattered store costs llvmpipe a lane's
    // own write each
    const std::vector<DrawCommand> oneInstance(arcs + 1, DrawCommand{0, 1, 0, 0});
    glNamedBufferStorage(curveCommands, static_cast<GLsizeiptr>((arcs + 1) * kCommandBytes), oneInstance.data(), 0);
    glNamedBufferStorage(chunkSums, static_cast<GLsizeiptr>((chunksOf(arcs) + 1) * sizeof(std::uint32_t)), nullptr,
                         0);
    commandArcs = arcs;
}

void ArcLines::makeCurves(const ArcBuffer& arcs, const FaintArcs& faint)
{
    if (curveVao == 0)
        create();
    if (!curvesUsable())
        return;
    holdCommandsFor(arcs.size());
    startsProgram.use();
    glUniform1ui(startsProgram.getUniformLocation("arcCount"), static_cast<GLuint>(arcs.size()));
    glUniform1ui(startsProgram.getUniformLocation("maxSegments"), maxSegments);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, arcs.commands);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 1, curveCommands);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 2, chunkSums);
    const GLint step = startsProgram.getUniformLocation("step");
    const auto run = [&](GLuint i) {
        glUniform1ui(step, i);
        glDispatchCompute(startsGroups(i, arcs.size()), 1, 1);
        glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_BUFFER_UPDATE_BARRIER_BIT);
    };
    // the one number the CPU needs, to size the vertices' buffer: every curve's segments. Past
    // the bound (seldom) the shares are laid out in two steps more, and their total read.
    run(0);
    run(1);
    std::uint32_t total = readWord(chunkSums, chunksOf(arcs.size()));
    if (total > maxSegments) {
        run(2);
        run(3);
        total = readWord(curveCommands, arcs.size() * 4) / 2;
    }
    run(4);
    // room grows by a quarter more than asked, so that a slowly turning view does not make it
    // again every frame; it is given back when it is four times what is needed
    if (total > curveRoom || total < curveRoom / 4) {
        curveRoom = total + total / 4;
        reserve(curveVertices, static_cast<GLsizeiptr>(curveRoom) * 2 * kCurveVertexBytes);
    }
    if (total == 0)
        return;
    curveProgram.use();
    glUniform1ui(curveProgram.getUniformLocation("arcCount"), static_cast<GLuint>(arcs.size()));
    curveProgram.setBool("faintArcs", faint.any());
    if (faint.any())
        faint.bind();
    curveProgram.setBool("helices", arcs.rises != 0);
    if (arcs.rises != 0)
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 6, arcs.rises);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, arcs.records);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 1, curveCommands);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 2, curveVertices);
    glDispatchCompute(groupsFor(arcs.size()), 1, 1);
    glMemoryBarrier(GL_VERTEX_ATTRIB_ARRAY_BARRIER_BIT | GL_COMMAND_BARRIER_BIT);
}

// the command after the arcs' draws them all
void ArcLines::drawCurves() const { drawLineCommand(commandArcs); }

void ArcLines::drawCurve(std::size_t i) const
{
    if (i < commandArcs)
        drawLineCommand(i);
}

void ArcLines::drawLineCommand(std::size_t i) const
{
    if (curveCommands == 0 || !curvesUsable())
        return;
    glBindVertexArray(curveVao);
    glBindBuffer(GL_DRAW_INDIRECT_BUFFER, curveCommands);
    glDrawArraysIndirect(GL_LINES, reinterpret_cast<const void*>(i * kCommandBytes));
    glBindBuffer(GL_DRAW_INDIRECT_BUFFER, 0);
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
