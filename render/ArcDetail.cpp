#include "render/ArcDetail.h"

#include <algorithm>
#include <cmath>

#include "camera/SphereOnScreen.h"

namespace {
constexpr double kTwoPi = 6.283185307179586;

// Each arc's segments in a view, its measures worked out once.
class SegmentRule {
public:
    SegmentRule(const DetailView& view, double maxErrorPixels)
        : screen(view.viewProjection, view.width, view.height), maxError(maxErrorPixels),
          fullTurnCap(std::ceil(kTwoPi * std::sqrt(std::hypot(view.width, view.height) / (8.0 * maxErrorPixels))))
    {
    }

    std::uint32_t operator()(const CircleArc& arc) const
    {
        if (!arc.isFinite() || arc.sweepAngle == 0.0)
            return 0;
        const double radius = std::abs(arc.radius);
        if (screen.outside(arc.center, radius))
            return 0;
        const double turns = std::min(std::abs(arc.sweepAngle), 360.0) / 360.0;
        const double cap = std::max(1.0, std::ceil(fullTurnCap * turns));
        const double nearest = screen.nearestDepth(arc.center, radius);
        if (!(nearest > 0.0))
            return static_cast<std::uint32_t>(cap);
        const double pixels = radius * screen.pixelsPerUnit() / nearest;
        // a segment may turn by t = sqrt(8 e / R): n = ceil(sweep / t)
        const double needed = std::ceil(turns * kTwoPi * std::sqrt(pixels / (8.0 * maxError)));
        return static_cast<std::uint32_t>(std::clamp(needed, 1.0, cap));
    }

private:
    SphereOnScreen screen;
    double maxError;
    // the segments of a full turn of a circle as wide as the window's diagonal
    double fullTurnCap;
};
} // namespace

std::uint32_t screenSegments(const CircleArc& arc, const DetailView& view, double maxErrorPixels)
{
    return SegmentRule(view, maxErrorPixels)(arc);
}

void chooseScreenSegments(const std::vector<CircleArc>& arcs, const DetailView& view, double maxErrorPixels,
                          std::vector<DrawCommand>& commands)
{
    const SegmentRule segmentsOf(view, maxErrorPixels);
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        const std::uint32_t segments = segmentsOf(arcs[i]);
        commands[i].count = segments > 0 ? segments + 1 : 0;
    }
}
