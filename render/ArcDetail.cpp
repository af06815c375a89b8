#include "render/ArcDetail.h"

#include <algorithm>
#include <cmath>

#include "camera/SphereOnScreen.h"

namespace {
constexpr float kTwoPi = 6.2831853f;

// a sphere of no size: a zero radius or sweep
bool drawsOnlyItsCentre(const ArcSphere& sphere) { return !(sphere.radius > 0.0f); }

bool outside(const DetailMeasures& m, const glm::vec4& centre, float radius)
{
    bool out = false;
    for (const glm::vec4& plane : m.planes)
        out = out || glm::dot(plane, centre) < -radius;
    return out;
}

std::uint32_t segmentsOf(const ArcSphere& sphere, const DetailMeasures& m)
{
    const glm::vec4 centre(sphere.centre, 1.0f);
    if (!(sphere.turns > 0.0f) || outside(m, centre, sphere.radius))
        return 0;
    const float cap = std::max(1.0f, std::ceil(m.fullTurnCap * sphere.turns));
    const float nearest = glm::dot(m.depthRow, centre) - sphere.radius;
    if (!(nearest > 0.0f))
        return static_cast<std::uint32_t>(cap);
    const float pixels = sphere.radius * m.pixelsPerUnit / nearest;
    // a segment may turn by t = sqrt(8 e / R): n = ceil(sweep / t)
    const float needed = std::ceil(sphere.turns * m.perRootPixel * std::sqrt(pixels));
    return static_cast<std::uint32_t>(std::clamp(needed, 1.0f, cap));
}

std::uint32_t segmentsOf(const DrawCommand& command)
{
    return command.count > 0 ? command.count - 1 : 0;
}
} // namespace

DetailMeasures detailMeasures(const DetailView& view, double maxErrorPixels)
{
    const SphereOnScreen screen(view.toClip, view.width, view.height);
    DetailMeasures m{};
    std::copy(screen.clipPlanes(), screen.clipPlanes() + 6, m.planes);
    m.depthRow = screen.depth();
    m.pixelsPerUnit = screen.pixelsPerUnit();
    m.perRootPixel = kTwoPi / static_cast<float>(std::sqrt(8.0 * maxErrorPixels));
    m.fullTurnCap = std::ceil(m.perRootPixel * std::sqrt(static_cast<float>(std::hypot(view.width, view.height))));
    return m;
}

std::uint32_t screenSegments(const ArcSphere& sphere, const DetailView& view, double maxErrorPixels)
{
    return segmentsOf(sphere, detailMeasures(view, maxErrorPixels));
}

void chooseScreenSegments(const std::vector<ArcSphere>& spheres, const DetailMeasures& m,
                          std::vector<DrawCommand>& commands)
{
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        const std::uint32_t segments = segmentsOf(spheres[i], m);
        commands[i].count = segments > 0 ? segments + 1 : 0;
    }
}

std::vector<std::uint32_t> segmentStarts(const std::vector<DrawCommand>& commands, std::uint32_t maxSegments)
{
    std::uint64_t total = 0;
    for (const DrawCommand& command : commands)
        total += segmentsOf(command);
    // the share of each arc's segments that fits, none dropped
    const double share = total > maxSegments ? static_cast<double>(maxSegments) / static_cast<double>(total) : 1.0;
    std::vector<std::uint32_t> starts;
    starts.reserve(commands.size() + 1);
    std::uint32_t at = 0;
    for (const DrawCommand& command : commands) {
        starts.push_back(at);
        const std::uint32_t segments = segmentsOf(command);
        at += share < 1.0 && segments > 0
                  ? std::max<std::uint32_t>(1, static_cast<std::uint32_t>(static_cast<double>(segments) * share))
                  : segments;
    }
    starts.push_back(at);
    return starts;
}

std::vector<std::uint32_t> markedArcs(const std::vector<ArcSphere>& spheres, const DetailMeasures& m, float minPixels,
                                      int selected)
{
    std::vector<std::uint32_t> marked;
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        const ArcSphere& sphere = spheres[i];
        const float nearest = glm::dot(m.depthRow, glm::vec4(sphere.centre, 1.0f)) - sphere.radius;
        if (static_cast<int>(i) == selected || drawsOnlyItsCentre(sphere) || !(nearest > 0.0f) ||
            sphere.radius * m.pixelsPerUnit >= minPixels * nearest)
            marked.push_back(static_cast<std::uint32_t>(i));
    }
    return marked;
}

std::vector<std::uint32_t> centreOnlyArcs(const std::vector<ArcSphere>& spheres)
{
    std::vector<std::uint32_t> arcs;
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        if (drawsOnlyItsCentre(spheres[i]))
            arcs.push_back(static_cast<std::uint32_t>(i));
    }
    return arcs;
}
