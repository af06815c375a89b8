// How finely each arc of a scene is drawn: as many segments as its size on screen needs to stay
// within an error bound of its circle, none for an arc out of view. Pure CPU work, no GL.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "render/ArcRecords.h"
#include "scene/SceneContent.h"

// The view the arcs are drawn in: from the spheres' frame (the scene's origin-relative one) to
// clip space, and the framebuffer's pixels.
struct DetailView {
    glm::dmat4 toClip{1.0};
    int width = 1;
    int height = 1;
};

// The segments that keep the polyline of the arc of sphere within maxErrorPixels of its circle
// wherever it is on screen (off it, past the view's corners, the perspective may stretch it more). The sagitta of a segment turning by t radians on a circle of R pixels is
// R (1 - cos(t / 2)), at most R t^2 / 8; R is the radius times the most a unit of length can
// cover at the sphere's nearest depth (SphereOnScreen). 0 for an arc whose sphere lies outside
// the view, or that draws nothing; else at least 1, and at most what a full turn needs across
// the whole window (in proportion to the sweep), which is also what an arc reaching the eye's
// plane takes.
std::uint32_t screenSegments(const ArcSphere& sphere, const DetailView& view, double maxErrorPixels);

// What the rule needs of a view, worked out once: for the GPU's pass as for the CPU.
struct DetailMeasures {
    glm::vec4 planes[6];
    glm::vec4 depthRow;
    float pixelsPerUnit;
    // a full turn's segments per square root of its radius in pixels: 2 pi / sqrt(8 e)
    float perRootPixel;
    // the segments of a full turn of a circle as wide as the window's diagonal
    float fullTurnCap;
};
DetailMeasures detailMeasures(const DetailView& view, double maxErrorPixels);

// Sets the count of commands[i] to the points of screenSegments(spheres[i], ...) segments, in
// the view measured.
void chooseScreenSegments(const std::vector<ArcSphere>& spheres, const DetailMeasures& measures,
                          std::vector<DrawCommand>& commands);

// The most segments the curves take together: past it every arc's share shrinks in proportion
// (to at least one), so that a view inside a million arcs cannot ask for gigabytes of vertices.
inline constexpr std::uint32_t kMaxCurveSegments = 1u << 23;

// Where each arc's segments begin in one run of them all, for the counts of points commands give
// (0: nothing drawn); one more entry than commands, the total. Past maxSegments each arc keeps
// its share of them, and one where that share rounds to none. The rule shaders/curve_starts.comp
// runs on the GPU, here for the CPU to hold it to.
std::vector<std::uint32_t> segmentStarts(const std::vector<DrawCommand>& commands, std::uint32_t maxSegments);

// The arcs that show their end marks and centre in a view, in their order: those whose radius on
// screen at their sphere's nearest depth is at least minPixels (or that reach the eye's plane),
// those that draw nothing but their centre (a sphere of no size: a zero radius or sweep, so that
// a degenerate arc stays in sight), and selected (-1: none). Smaller, the marks would cover the
// arc they mark.
std::vector<std::uint32_t> markedArcs(const std::vector<ArcSphere>& spheres, const DetailMeasures& measures,
                                      float minPixels, int selected);
// The arcs that draw nothing but their centre, in their order: whatever else is shown, their
// centres are, so that a degenerate arc stays in sight.
std::vector<std::uint32_t> centreOnlyArcs(const std::vector<ArcSphere>& spheres);
