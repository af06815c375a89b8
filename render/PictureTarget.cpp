#include "render/PictureTarget.h"

#include <algorithm>

#include "render/FramebufferCapture.h"

namespace {
// Errors raised before this point are not the allocation's.
void clearErrors()
{
    while (glGetError() != GL_NO_ERROR) {
    }
}

std::string sizeText(int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}
} // namespace

PictureLimits queryPictureLimits()
{
    GLint renderbuffer = 0, texture = 0, framebufferWidth = 0, framebufferHeight = 0;
    GLint viewport[2] = {};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_FRAMEBUFFER_WIDTH, &framebufferWidth);
    glGetIntegerv(GL_MAX_FRAMEBUFFER_HEIGHT, &framebufferHeight);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    const GLint side = std::min(renderbuffer, texture);
    return {std::min({side, framebufferWidth, viewport[0]}), std::min({side, framebufferHeight, viewport[1]})};
}

PictureTarget::~PictureTarget()
{
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
}

std::string PictureTarget::allocate(int newWidth, int newHeight)
{
    const PictureLimits limits = queryPictureLimits();
    if (newWidth > limits.width || newHeight > limits.height)
        return "a picture of " + sizeText(newWidth, newHeight) +
               " pixels is larger than the OpenGL driver can draw, " + sizeText(limits.width, limits.height);
    width = newWidth;
    height = newHeight;
    clearErrors();
    samples.bind(width, height);
    glCreateRenderbuffers(1, &colour);
    glNamedRenderbufferStorage(colour, GL_RGBA8, width, height);
    glCreateFramebuffers(1, &framebuffer);
    glNamedFramebufferRenderbuffer(framebuffer, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    // within the limits the driver may still lack the memory: it says so only by an error
    const GLenum error = glGetError();
    clearErrors();
    const bool complete = glCheckNamedFramebufferStatus(framebuffer, GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (error == GL_OUT_OF_MEMORY)
        return "the OpenGL driver has no memory for a picture of " + sizeText(width, height) + " pixels";
    if (error != GL_NO_ERROR || !complete)
        return "the OpenGL driver cannot make a framebuffer of " + sizeText(width, height) + " pixels";
    return {};
}

void PictureTarget::bind()
{
    samples.bind(width, height);
    glViewport(0, 0, width, height);
}

void PictureTarget::resolve() const
{
    samples.resolve(framebuffer);
}

std::vector<unsigned char> PictureTarget::read() const
{
    return captureFramebuffer(framebuffer, width, height);
}
