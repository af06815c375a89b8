#include "render/ArcEndMarks.h"

#include <limits>
#include <vector>

#include "render/VertexAttribute.h"
#include "render/VertexObjects.h"

namespace {
constexpr std::size_t kFloatsPerArc = 12;

std::vector<float> packMarkVertices(const std::vector<std::optional<ArcEnds>>& ends)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> vertices;
    vertices.reserve(ends.size() * kFloatsPerArc);
    for (const std::optional<ArcEnds>& end : ends) {
        if (!end) {
            vertices.insert(vertices.end(), kFloatsPerArc, nan);
            continue;
        }
        const glm::vec3& s = end->start;
        const glm::vec3& e = end->end;
        const glm::vec3& t = end->endTangent;
        vertices.insert(vertices.end(), {s.x, s.y, s.z, 0.0f, 0.0f, 0.0f, e.x, e.y, e.z, t.x, t.y, t.z});
    }
    return vertices;
}
} // namespace

ArcEndMarks::~ArcEndMarks() { deleteBuffers(); }

void ArcEndMarks::update(const std::optional<ArcEnds>& ends)
{
    update(std::vector<std::optional<ArcEnds>>{ends});
}

void ArcEndMarks::update(const std::vector<std::optional<ArcEnds>>& ends)
{
    const std::vector<float> vertices = packMarkVertices(ends);
    vertexCount = static_cast<GLuint>(vertices.size() / 6);
    createVertexObjects(vao, vbo);
    uploadVertices(vao, vbo, vertices);
    setupVertexAttributes(24, {{0, 3, GL_FLOAT, GL_FALSE}, {1, 3, GL_FLOAT, GL_FALSE}});
}

void ArcEndMarks::update(std::size_t first, const std::vector<std::optional<ArcEnds>>& ends)
{
    const std::vector<float> vertices = packMarkVertices(ends);
    glNamedBufferSubData(vbo, static_cast<GLintptr>(first * kFloatsPerArc * sizeof(float)),
                         static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data());
}

void ArcEndMarks::draw() { drawVertices(vao, GL_POINTS, vertexCount); }

void ArcEndMarks::drawArc(std::size_t i) const
{
    if (vao == 0 || 2 * i + 2 > vertexCount)
        return;
    glBindVertexArray(vao);
    glDrawArrays(GL_POINTS, static_cast<GLint>(2 * i), 2);
    glBindVertexArray(0);
}

void ArcEndMarks::deleteBuffers() { deleteVertexObjects(vao, vbo); }
