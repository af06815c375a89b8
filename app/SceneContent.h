// What the scene draws, kept between frames: the arc of the settings and its rectangle's sides,
// rebuilt only when a setting that shapes them has changed.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/AppSettings.h"
#include "geometry/CircleArc.h"
#include "geometry/Line.h"

class SceneContent {
public:
    // Rebuilds arc and rectangle when the settings' radius, angles, centre, tilt or azimuth
    // differ from those of the last build, bit for bit, and on the first call. Returns whether
    // it did: then they must be uploaded again.
    bool update(const AppSettings& settings);

    const CircleArc& arc() const { return *circleArc; }
    // corners 0-1, 1-2, 2-3 and 3-0 of CircleArc::getBoundingBox
    const std::vector<Line>& boxLines() const { return bboxLines; }
    // Where the vertices are measured from on the GPU: the arc's centre, or the world's origin
    // while the centre is not finite.
    const glm::dvec3& origin() const { return localOrigin; }

private:
    std::array<double, 8> shape{};
    std::optional<CircleArc> circleArc;
    std::vector<Line> bboxLines;
    glm::dvec3 localOrigin{0.0};
};
