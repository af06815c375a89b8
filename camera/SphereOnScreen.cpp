#include "camera/SphereOnScreen.h"

#include <algorithm>
#include <cmath>

namespace {
glm::dvec4 row(const glm::dmat4& m, int r) { return {m[0][r], m[1][r], m[2][r], m[3][r]}; }
} // namespace

SphereOnScreen::SphereOnScreen(const glm::dmat4& toClip, int width, int height)
    : rowX(row(toClip, 0)), rowY(row(toClip, 1)), rowW(row(toClip, 3)), halfWidth(0.5f * static_cast<float>(width)),
      halfHeight(0.5f * static_cast<float>(height))
{
    const glm::dvec4 x = row(toClip, 0), y = row(toClip, 1), z = row(toClip, 2), w = row(toClip, 3);
    const glm::dvec4 sides[6] = {w + x, w - x, w + y, w - y, w + z, w - z};
    // normals of unit length: a plane's value at a point is then its distance
    for (int i = 0; i < 6; ++i)
        planes[i] = glm::vec4(sides[i] / glm::length(glm::dvec3(sides[i])));
    const double depthScale = glm::length(glm::dvec3(w));
    if (depthScale == 0.0) {
        setParallel(x, y, width, height);
        return;
    }
    depthRow = glm::vec4(w / depthScale);
    // the focal lengths, in pixels per unit at depth one; off the axis a length covers up to
    // sqrt(1 + tan^2 x + tan^2 y) times as much
    const double fx = glm::length(glm::dvec3(x)) / depthScale, fy = glm::length(glm::dvec3(y)) / depthScale;
    const double stretch = std::sqrt(1.0 + 1.0 / (fx * fx) + 1.0 / (fy * fy));
    unitPixels = static_cast<float>(std::max(fx * width, fy * height) / 2.0 * stretch);
}

void SphereOnScreen::setParallel(const glm::dvec4& x, const glm::dvec4& y, int width, int height)
{
    // a parallel view covers as many pixels a unit at any depth: every sphere is taken to lie
    // kParallelDepth away, with pixelsPerUnit grown by as much, so r * pixelsPerUnit / (depth - r)
    // is the view's own r * pixels per unit within a share r / kParallelDepth, never less
    depthRow = glm::vec4(0.0f, 0.0f, 0.0f, kParallelDepth);
    const double pixels = std::max(glm::length(glm::dvec3(x)) * width, glm::length(glm::dvec3(y)) * height) / 2.0;
    unitPixels = static_cast<float>(pixels * static_cast<double>(kParallelDepth));
}
