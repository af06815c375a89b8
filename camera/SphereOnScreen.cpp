#include "camera/SphereOnScreen.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
glm::dvec4 row(const glm::dmat4& m, int r) { return {m[0][r], m[1][r], m[2][r], m[3][r]}; }
} // namespace

SphereOnScreen::SphereOnScreen(const glm::dmat4& matrix, int framebufferWidth, int framebufferHeight)
    : viewProjection(matrix), width(framebufferWidth), height(framebufferHeight)
{
    const glm::dvec4 x = row(matrix, 0), y = row(matrix, 1), z = row(matrix, 2), w = row(matrix, 3);
    const glm::dvec4 sides[6] = {w + x, w - x, w + y, w - y, w + z, w - z};
    // normals of unit length: a plane's value at a point is then its distance
    for (int i = 0; i < 6; ++i)
        planes[i] = sides[i] / glm::length(glm::dvec3(sides[i]));
    const double depthScale = glm::length(glm::dvec3(w));
    depthRow = w / depthScale;
    // the focal lengths, in pixels per unit at depth one; off the axis a length covers up to
    // sqrt(1 + tan^2 x + tan^2 y) times as much
    const double fx = glm::length(glm::dvec3(x)) / depthScale, fy = glm::length(glm::dvec3(y)) / depthScale;
    const double stretch = std::sqrt(1.0 + 1.0 / (fx * fx) + 1.0 / (fy * fy));
    unitPixels = std::max(fx * width, fy * height) / 2.0 * stretch;
}

bool SphereOnScreen::outside(const glm::dvec3& centre, double radius) const
{
    const glm::dvec4 point(centre, 1.0);
    return std::any_of(std::begin(planes), std::end(planes),
                       [&](const glm::dvec4& plane) { return glm::dot(plane, point) < -radius; });
}

double SphereOnScreen::nearestDepth(const glm::dvec3& centre, double radius) const
{
    return glm::dot(depthRow, glm::dvec4(centre, 1.0)) - radius;
}

glm::dvec2 SphereOnScreen::pixelOf(const glm::dvec3& point) const
{
    const glm::dvec4 clip = viewProjection * glm::dvec4(point, 1.0);
    const glm::dvec2 ndc = glm::dvec2(clip) / clip.w;
    return {(ndc.x + 1.0) * 0.5 * width, (1.0 - ndc.y) * 0.5 * height};
}
