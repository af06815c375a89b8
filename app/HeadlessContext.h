// An OpenGL 4.5 core context with no window and no display: Mesa's surfaceless EGL platform, so
// that pictures are drawn the same way with an X server, without one, or in a CI job.
#pragma once

#include <string>

#include "render/Gl.h"

// Makes the context current on this thread at construction and releases it at destruction; every
// GL object must be gone by then. Draws go to framebuffers of the program's own: there is no
// default framebuffer.
class HeadlessContext {
public:
    HeadlessContext();
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    // Empty when the context is current; else why none could be had, in a few words.
    const std::string& problem() const { return why; }
    // Where glad finds the GL entry points of this context.
    static GLADloadfunc loader();

private:
    std::string why;
    void* display = nullptr; // EGLDisplay
    void* context = nullptr; // EGLContext
};
