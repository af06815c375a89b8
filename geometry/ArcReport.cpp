#include "geometry/ArcReport.h"

#include <cmath>
#include <limits>

#include "geometry/ArcTessellation.h"

ArcReport measureArc(const CircleArc& arc)
{
    const std::array<glm::vec3, 4> corners = arc.getBoundingBox();
    const float width = glm::length(corners[1] - corners[0]);
    const float height = glm::length(corners[2] - corners[1]);
    const glm::vec3 startPoint = arc.getStartPoint();
    const glm::vec3 endPoint = arc.getEndPoint();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const bool finite = arc.isFinite();
    return {arc,
            corners,
            width,
            height,
            width * height,
            finite ? startPoint : glm::vec3(nan),
            finite ? endPoint : glm::vec3(nan),
            finite ? glm::length(endPoint - startPoint) : nan,
            std::abs(arc.radius) * std::abs(arc.getSweepRadians()),
            arcSegmentCount(arc)};
}
