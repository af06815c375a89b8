#include "render/ArcEndMarks.h"

#include <vector>

#include "render/VertexAttribute.h"
#include "render/VertexObjects.h"

namespace {
std::vector<float> packMarkVertices(const std::vector<ArcEnds>& ends)
{
    std::vector<float> vertices;
    vertices.reserve(ends.size() * 12);
    for (const ArcEnds& end : ends) {
        const glm::vec3& s = end.start;
        const glm::vec3& e = end.end;
        const glm::vec3& t = end.endTangent;
        vertices.insert(vertices.end(), {s.x, s.y, s.z, 0.0f, 0.0f, 0.0f, e.x, e.y, e.z, t.x, t.y, t.z});
    }
    return vertices;
}
} // namespace

ArcEndMarks::~ArcEndMarks() { deleteBuffers(); }

void ArcEndMarks::update(const std::optional<ArcEnds>& ends)
{
    update(ends ? std::vector<ArcEnds>{*ends} : std::vector<ArcEnds>{});
}

void ArcEndMarks::update(const std::vector<ArcEnds>& ends)
{
    const std::vector<float> vertices = packMarkVertices(ends);
    vertexCount = static_cast<GLuint>(vertices.size() / 6);
    createVertexObjects(vao, vbo);
    uploadVertices(vao, vbo, vertices);
    setupVertexAttributes(24, {{0, 3, GL_FLOAT, GL_FALSE}, {1, 3, GL_FLOAT, GL_FALSE}});
}

void ArcEndMarks::draw() { drawVertices(vao, GL_POINTS, vertexCount); }

void ArcEndMarks::deleteBuffers() { deleteVertexObjects(vao, vbo); }
