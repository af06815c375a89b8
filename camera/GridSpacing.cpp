#include "camera/GridSpacing.h"

#include <cmath>
#include <initializer_list>

namespace {
// a step that lands exactly on minPixels counts, whatever log10 rounds it to
constexpr double kRoundingSlack = 1e-9;

glm::dvec2 toPixels(const glm::dvec4& clip, int width, int height)
{
    return {(clip.x / clip.w + 1.0) * 0.5 * width, (clip.y / clip.w + 1.0) * 0.5 * height};
}
} // namespace

double gridSpacing(double pixelsPerUnit, double minPixels)
{
    if (!(pixelsPerUnit > 0.0) || !(minPixels > 0.0) || !std::isfinite(pixelsPerUnit) || !std::isfinite(minPixels))
        return 1.0;
    const double wanted = minPixels / pixelsPerUnit * (1.0 - kRoundingSlack);
    const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    for (const double step : {1.0, 2.0, 5.0}) {
        if (step * decade >= wanted)
            return step * decade;
    }
    return 10.0 * decade;
}

double pixelsPerUnit(const glm::dmat4& viewProjection, const glm::dvec3& point, const glm::dvec3& unitDirection,
                     int width, int height)
{
    const glm::dvec4 a = viewProjection * glm::dvec4(point, 1.0);
    const glm::dvec4 b = viewProjection * glm::dvec4(point + unitDirection, 1.0);
    if (!(a.w > 0.0) || !(b.w > 0.0))
        return 0.0;
    return glm::length(toPixels(b, width, height) - toPixels(a, width, height));
}
