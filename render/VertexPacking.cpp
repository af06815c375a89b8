#include "render/VertexPacking.h"

std::vector<float> packLineVertices(const std::vector<Line>& lines)
{
    std::vector<float> vertices;
    vertices.reserve(lines.size() * 6);
    for (const Line& line : lines)
        vertices.insert(vertices.end(),
                        {line.start.x, line.start.y, line.start.z, line.end.x, line.end.y, line.end.z});
    return vertices;
}

std::vector<float> packPointVertices(const std::vector<Point>& points)
{
    std::vector<float> vertices;
    vertices.reserve(points.size() * 4);
    for (const Point& point : points)
        vertices.insert(vertices.end(),
                        {point.position.x, point.position.y, point.position.z, point.size});
    return vertices;
}
