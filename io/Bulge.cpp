#include "io/Bulge.h"

#include <cmath>

BulgeArc bulgeArc(const glm::dvec2& start, const glm::dvec2& end, double bulge)
{
    const glm::dvec2 chord = end - start;
    const double chordLength = glm::length(chord);
    if (bulge == 0.0 || chordLength == 0.0)
        return {};
    const double sweepRadians = 4.0 * std::atan(bulge);
    // The centre lies on the chord's perpendicular bisector, at a signed distance that puts the
    // arc on the bulge's side: (1 - b^2) / (4 b) chords to the left of start -> end.
    const glm::dvec2 left(-chord.y, chord.x);
    const glm::dvec2 center = (start + end) * 0.5 + left * ((1.0 - bulge * bulge) / (4.0 * bulge));
    BulgeArc arc;
    arc.center = center;
    arc.radius = chordLength * (1.0 + bulge * bulge) / (4.0 * std::abs(bulge));
    const glm::dvec2 toStart = start - center;
    arc.startDegrees = glm::degrees(std::atan2(toStart.y, toStart.x));
    arc.sweepDegrees = glm::degrees(sweepRadians);
    return arc;
}
