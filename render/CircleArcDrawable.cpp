#include "render/CircleArcDrawable.h"

#include "geometry/ArcTessellation.h"

void CircleArcDrawable::update(const CircleArc& arc, const glm::dvec3& origin)
{
    update(std::vector<CircleArc>{arc}, origin);
}

void CircleArcDrawable::update(const std::vector<CircleArc>& arcs, const glm::dvec3& origin)
{
    std::vector<Line> lines;
    std::vector<Point> points;
    points.reserve(arcs.size());
    for (const CircleArc& arc : arcs) {
        std::vector<Line> lines_ = tessellateCircleArc(arc);
        if (lines.empty())
            lines = std::move(lines_);
        else
            lines.insert(lines.end(), lines_.begin(), lines_.end());
        points.emplace_back(arc.center);
    }
    lineDrawable.update(lines, origin);
    pointDrawable.update(points, origin);
}

std::vector<Line> CircleArcDrawable::tessellateCircleArc(CircleArc arc)
{
    return tessellateArc(arc);
}
