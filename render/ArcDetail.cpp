#include "render/ArcDetail.h"

#include <algorithm>
#include <cmath>

#include "camera/SphereOnScreen.h"

namespace {
constexpr float kTwoPi = 6.2831853f;

// Each arc's segments in a view, its measures worked out once.
class SegmentRule {
public:
    SegmentRule(const DetailView& view, double maxErrorPixels)
        : screen(view.toClip, view.width, view.height),
          perRootPixel(kTwoPi / static_cast<float>(std::sqrt(8.0 * maxErrorPixels))),
          fullTurnCap(std::ceil(perRootPixel * std::sqrt(static_cast<float>(std::hypot(view.width, view.height)))))
    {
    }

    std::uint32_t operator()(const ArcSphere& sphere) const
    {
        if (!(sphere.turns > 0.0f) || screen.outside(sphere.centre, sphere.radius))
            return 0;
        const float cap = std::max(1.0f, std::ceil(fullTurnCap * sphere.turns));
        const float nearest = screen.nearestDepth(sphere.centre, sphere.radius);
        if (!(nearest > 0.0f))
            return static_cast<std::uint32_t>(cap);
        const float pixels = sphere.radius * screen.pixelsPerUnit() / nearest;
        // a segment may turn by t = sqrt(8 e / R): n = ceil(sweep / t)
        const float needed = std::ceil(sphere.turns * perRootPixel * std::sqrt(pixels));
        return static_cast<std::uint32_t>(std::clamp(needed, 1.0f, cap));
    }

private:
    SphereOnScreen screen;
    // a full turn's segments per square root of its radius in pixels: 2 pi / sqrt(8 e)
    float perRootPixel;
    // the segments of a full turn of a circle as wide as the window's diagonal
    float fullTurnCap;
};
} // namespace

std::uint32_t screenSegments(const ArcSphere& sphere, const DetailView& view, double maxErrorPixels)
{
    return SegmentRule(view, maxErrorPixels)(sphere);
}

void chooseScreenSegments(const std::vector<ArcSphere>& spheres, const DetailView& view, double maxErrorPixels,
                          std::vector<DrawCommand>& commands)
{
    const SegmentRule segmentsOf(view, maxErrorPixels);
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        const std::uint32_t segments = segmentsOf(spheres[i]);
        commands[i].count = segments > 0 ? segments + 1 : 0;
    }
}
