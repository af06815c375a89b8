// Where the corner triad's axes point on screen: the world's X, Y and Z turned as the camera
// sees them, and the order that lets the nearest one cover the others.
#pragma once

#include <array>

#include <glm/glm.hpp>

// How far the triad's centre stands in from the framebuffer's bottom-right corner, where the
// panel does not stand at first, and the length of an axis seen face on, in framebuffer pixels.
inline constexpr double kTriadMarginPixels = 56.0;
inline constexpr double kTriadLengthPixels = 40.0;

// The triad's centre in a framebuffer widthPixels wide, in pixels from its bottom-left corner.
inline glm::dvec2 triadCentre(int widthPixels)
{
    return {static_cast<double>(widthPixels) - kTriadMarginPixels, kTriadMarginPixels};
}

struct TriadAxis {
    // 0: X, 1: Y, 2: Z
    int axis;
    // from the triad's centre to the axis's tip, in pixels, +y up
    glm::dvec2 tip;
};

// The three world axes through the rotation of view (a look-at: its translation and any scale
// are ignored), each lengthPixels long seen face on, farthest from the eye first.
std::array<TriadAxis, 3> triadAxes(const glm::dmat4& view, double lengthPixels);
