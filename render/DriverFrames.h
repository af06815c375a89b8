// Letting the driver free what it keeps from the frames it last drew.
#pragma once

#include "render/Gl.h"

// llvmpipe bins each frame's primitives into a scene of its own and keeps a scene's binned
// commands until it takes that scene up for a later frame: an idle window at 100,000 arcs holds
// some 37 MiB for pictures already shown. Two flushes of a clear into a target of one pixel
// take its scenes up again with nothing in them. Needs a GL context current from construction to
// destruction.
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
