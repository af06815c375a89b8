// Letting the driver free what it keeps from the frames it last drew.
#pragma once

#include "render/Gl.h"

// llvmpipe bins a frame's primitives into scenes (up to four in turn) and keeps a scene's binned
// commands until it takes that scene up for a later frame: an idle window at 100,000 arcs holds
// some 20 to 37 MiB for pictures already shown. A flush of a clear into a target of one pixel
// for each scene takes them all up again with nothing in them. Needs a GL context current from
// construction to destruction.
class DriverFrames {
public:
    DriverFrames();
    ~DriverFrames();
    DriverFrames(const DriverFrames&) = delete;
    DriverFrames& operator=(const DriverFrames&) = delete;

    // Waits for the GPU to finish. The bound draw framebuffer and the scissor test are left as
    // found.
    void release() const;

private:
    GLuint framebuffer = 0;
    GLuint colour = 0;
};
