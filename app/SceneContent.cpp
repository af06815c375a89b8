#include "app/SceneContent.h"

#include <cmath>
#include <cstring>

#include "app/ArcFromSettings.h"

namespace {
// every setting arcFromSettings reads
std::array<double, 8> shapeOf(const AppSettings& s)
{
    return {s.radius, s.startAngle, s.sweepAngle, s.center[0], s.center[1], s.center[2], s.tilt, s.azimuth};
}
} // namespace

bool SceneContent::update(const AppSettings& settings)
{
    const std::array<double, 8> next = shapeOf(settings);
    // bit for bit: the same bits give the same arc, a not-a-number included
    if (circleArc && std::memcmp(next.data(), shape.data(), sizeof shape) == 0)
        return false;
    shape = next;
    circleArc = arcFromSettings(settings);
    const glm::dvec3& c = circleArc->center;
    localOrigin = std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z) ? c : glm::dvec3(0.0);
    const auto corners = circleArc->getBoundingBox();
    bboxLines = {Line(corners[0], corners[1]), Line(corners[1], corners[2]),
                 Line(corners[2], corners[3]), Line(corners[3], corners[0])};
    return true;
}
