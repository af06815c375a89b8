#include "camera/AxisTriadLayout.h"

#include <algorithm>

std::array<TriadAxis, 3> triadAxes(const glm::dmat4& view, double lengthPixels)
{
    const glm::dmat3 rotation(view);
    std::array<TriadAxis, 3> axes{};
    std::array<double, 3> towardsEye{};
    for (int i = 0; i < 3; ++i) {
        glm::dvec3 unit(0.0);
        unit[i] = 1.0;
        const glm::dvec3 seen = glm::normalize(rotation * unit);
        axes[static_cast<std::size_t>(i)] = {i, glm::dvec2(seen) * lengthPixels};
        towardsEye[static_cast<std::size_t>(i)] = seen.z;
    }
    // the eye looks down -z: the smaller z, the farther
    std::sort(axes.begin(), axes.end(), [&](const TriadAxis& a, const TriadAxis& b) {
        return towardsEye[static_cast<std::size_t>(a.axis)] < towardsEye[static_cast<std::size_t>(b.axis)];
    });
    return axes;
}
