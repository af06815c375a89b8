// Where the corner triad's axes point on screen: the world's X, Y and Z turned as the camera
// sees them, and the order that lets the nearest one cover the others.
#pragma once

#include <array>

#include <glm/glm.hpp>

// The triad's centre, kTriadMarginPixels in from the framebuffer's bottom-left corner, and the
// length of an axis seen face on, in framebuffer pixels.
inline constexpr double kTriadMarginPixels = 56.0;
inline constexpr double kTriadLengthPixels = 40.0;

struct TriadAxis {
    // 0: X, 1: Y, 2: Z
    int axis;
    // from the triad's centre to the axis's tip, in pixels, +y up
    glm::dvec2 tip;
};

// The three world axes through the rotation of view (a look-at: its translation and any scale
// are ignored), each lengthPixels long seen face on, farthest from the eye first.
std::array<TriadAxis, 3> triadAxes(const glm::dmat4& view, double lengthPixels);
