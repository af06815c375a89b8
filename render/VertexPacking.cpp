#include "render/VertexPacking.h"

namespace {
void appendRelative(std::vector<float>& vertices, const glm::dvec3& position, const glm::dvec3& origin)
{
    const glm::vec3 relative(position - origin);
    vertices.insert(vertices.end(), {relative.x, relative.y, relative.z});
}
} // namespace

std::vector<float> packLineVertices(const std::vector<Line>& lines, const glm::dvec3& origin)
{
    std::vector<float> vertices;
    vertices.reserve(lines.size() * 6);
    for (const Line& line : lines) {
        appendRelative(vertices, line.start, origin);
        appendRelative(vertices, line.end, origin);
    }
    return vertices;
}

std::vector<float> packPointVertices(const std::vector<Point>& points, const glm::dvec3& origin)
{
    std::vector<float> vertices;
    vertices.reserve(points.size() * 4);
    for (const Point& point : points) {
        appendRelative(vertices, point.position, origin);
        vertices.push_back(point.size);
    }
    return vertices;
}
