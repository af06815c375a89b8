#include "render/CircleArcDrawable.h"

#include "geometry/ArcTessellation.h"

void CircleArcDrawable::update(const CircleArc& arc)
{
    update(std::vector<CircleArc>{arc});
}

void CircleArcDrawable::update(const std::vector<CircleArc>& arcs)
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
    lineDrawable.update(lines);
    pointDrawable.update(points);
}

std::vector<Line> CircleArcDrawable::tessellateCircleArc(CircleArc arc)
{
    return tessellateArc(arc);
}
