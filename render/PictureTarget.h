// A picture of exactly the size asked for, whatever the window or the screen: drawn into the
// viewer's 4-sample target and resolved into a colour buffer of the program's own instead of a
// window's back buffer, so that a picture at the window's size has the window's pixels.
#pragma once

#include <string>
#include <vector>

#include "render/Gl.h"
#include "render/MultisampleTarget.h"

// The largest picture the current context's driver can draw: the least of its renderbuffer,
// texture, framebuffer and viewport limits on each side.
struct PictureLimits {
    int width = 0;
    int height = 0;
};
PictureLimits queryPictureLimits();

// Needs a GL 4.5 context current from construction to destruction.
class PictureTarget {
public:
    PictureTarget() = default;
    ~PictureTarget();
    PictureTarget(const PictureTarget&) = delete;
    PictureTarget& operator=(const PictureTarget&) = delete;

    // Storage for width x height pixels (both more than 0): an empty string, or why the driver
    // cannot hold a picture that large (beyond its limits, or out of memory; an error the
    // driver raised for it has been taken off its queue).
    std::string allocate(int width, int height);
    // Draws go into the samples from here, over the whole picture, top row first.
    void bind();
    // The mean of each pixel's samples into the picture (see MultisampleTarget::resolve).
    void resolve() const;
    // The resolved picture as 8-bit RGBA, top row first.
    std::vector<unsigned char> read() const;

private:
    MultisampleTarget samples;
    GLuint framebuffer = 0;
    GLuint colour = 0; // one sample a pixel, the resolve's destination
    int width = 0;
    int height = 0;
};
