#include "geometry/Line.h"

void Line::transform(const glm::dmat4& m)
{
    start = transformPoint(start, m);
    end = transformPoint(end, m);
}
