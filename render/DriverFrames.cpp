#include "render/DriverFrames.h"

namespace {
// as many scenes as llvmpipe keeps: with two, a frame of 100,000 arcs whose commands had spread
// over more scenes kept some 19 MiB of them in about half the runs
constexpr int kScenes = 4;
} // namespace

DriverFrames::DriverFrames()
{
    glCreateRenderbuffers(1, &colour);
    glNamedRenderbufferStorage(colour, GL_RGBA8, 1, 1);
    glCreateFramebuffers(1, &framebuffer);
    glNamedFramebufferRenderbuffer(framebuffer, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
}

DriverFrames::~DriverFrames()
{
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
}

void DriverFrames::release() const
{
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // a clear of the colour buffer alone needs no clear colour set: any value does
    for (int scene = 0; scene < kScenes; ++scene) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glFinish();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bound));
    if (scissor == GL_TRUE)
        glEnable(GL_SCISSOR_TEST);
}
