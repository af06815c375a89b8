#include "geometry/Point.h"

void Point::transform(const glm::mat4& m)
{
    position = transformPoint(position, m);
}
