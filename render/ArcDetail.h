// How finely each arc of a scene is drawn: as many segments as its size on screen needs to stay
// within an error bound of its circle, none for an arc out of view. Pure CPU work, no GL.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "geometry/CircleArc.h"
#include "render/ArcRecords.h"

// The view the arcs are drawn in: world to clip space, and the framebuffer's pixels.
struct DetailView {
    glm::dmat4 viewProjection{1.0};
    int width = 1;
    int height = 1;
};

// The segments that keep arc's polyline within maxErrorPixels of its circle on screen. The
// sagitta of a segment turning by t radians on a circle of R pixels is R (1 - cos(t / 2)), at
// most R t^2 / 8; R is the radius times the most a unit of length can cover on screen: at the
// nearest depth of the arc's bounding sphere, widened by the most the perspective stretches
// towards the view's corners. 0 for an arc whose sphere lies outside the view, or that draws
// nothing; else at least 1, and at most what a full turn needs across the whole window (in
// proportion to the sweep), which is also what an arc reaching the eye's plane takes.
std::uint32_t screenSegments(const CircleArc& arc, const DetailView& view, double maxErrorPixels);

// Sets the count of commands[i] to the points of screenSegments(arcs[i], ...) segments.
void chooseScreenSegments(const std::vector<CircleArc>& arcs, const DetailView& view, double maxErrorPixels,
                          std::vector<DrawCommand>& commands);
