#include "geometry/Point.h"

void Point::transform(const glm::dmat4& m)
{
    position = transformPoint(position, m);
}
