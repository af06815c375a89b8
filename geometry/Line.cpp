#include "geometry/Line.h"

void Line::transform(const glm::mat4& m)
{
    start = transformPoint(start, m);
    end = transformPoint(end, m);
}
