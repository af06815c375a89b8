// The picture's 4 samples a pixel, held by the program instead of the window: a single-sample
// window is made in less than half the time, because the driver compiles its own resolve of a
// multisampled window when the window is created.
#pragma once

#include "render/Gl.h"

// Needs a GL 4.5 context current from construction to destruction. Everything drawn between
// bind() and resolve() lands in the same samples a 4-sample window would give it: the target
// is drawn top row first (an upper-left clip origin), as the window system's buffers are, so the
// driver's sample pattern falls on the picture as it falls there.
class MultisampleTarget {
public:
    static constexpr GLsizei kSamples = 4;

    MultisampleTarget();
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Draws go into the target from here, at width x height framebuffer pixels (at least 1 x 1);
    // its storage is made anew only when the size changed. Sets the clip origin to upper left.
    void bind(int width, int height);
    // Writes the mean of each pixel's samples into destination (0: the default framebuffer's back
    // buffer; else a single-sample framebuffer of the same size), the right way up, and leaves
    // destination bound with a lower-left clip origin. The depth test is left as found; blending
    // and the scissor and stencil tests must be off.
    void resolve(GLuint destination = 0) const;

    // Keeps a copy of what has been drawn so far (a scene, before the panel goes over it), made
    // room for on the first keep; restoreKept puts it back in place of whatever was drawn since,
    // sample for sample, and is false when there is none of this size. A frame in which only the
    // panel changed then draws the panel over the kept scene, not the scene again.
    void keep();
    bool restoreKept();
    // what is kept no longer shows the scene
    void forgetKept() { keptValid = false; }

private:
    void allocate(int width, int height);
    void release();

    GLuint framebuffer = 0;
    GLuint colour = 0;       // a multisample texture, so that the resolve can fetch its samples
    GLuint depthStencil = 0; // a multisample renderbuffer
    GLuint kept = 0;         // keep's copy of colour
    bool keptValid = false;
    GLuint program = 0;
    GLuint emptyVertexArray = 0; // the resolve's triangle comes from gl_VertexID alone
    int width = 0;
    int height = 0;
};
