#include "render/FramebufferCapture.h"

#include <algorithm>
#include <cstddef>

namespace {
// A single-sample colour target, deleted with the object.
class ResolveTarget {
public:
    ResolveTarget(int width, int height)
    {
        glCreateRenderbuffers(1, &colour);
        glNamedRenderbufferStorage(colour, GL_RGBA8, width, height);
        glCreateFramebuffers(1, &framebuffer);
        glNamedFramebufferRenderbuffer(framebuffer, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    }
    ~ResolveTarget()
    {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &colour);
    }
    ResolveTarget(const ResolveTarget&) = delete;
    ResolveTarget& operator=(const ResolveTarget&) = delete;

    GLuint framebuffer = 0;

private:
    GLuint colour = 0;
};

void flipRows(std::vector<unsigned char>& rgba, std::size_t rowBytes)
{
    const std::size_t rows = rgba.size() / rowBytes;
    for (std::size_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(top * rowBytes),
                         rgba.begin() + static_cast<std::ptrdiff_t>((top + 1) * rowBytes),
                         rgba.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
}
} // namespace

std::vector<unsigned char> captureBackBuffer(int width, int height)
{
    // a multisampled buffer cannot be read directly: blit it to one sample per pixel first
    ResolveTarget resolved(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glBlitNamedFramebuffer(0, resolved.framebuffer, 0, 0, width, height, 0, 0, width, height,
                           GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return captureFramebuffer(resolved.framebuffer, width, height);
}

std::vector<unsigned char> captureFramebuffer(GLuint framebuffer, int width, int height)
{
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> rgba(rowBytes * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL counts rows from the bottom, image files from the top
    flipRows(rgba, rowBytes);
    return rgba;
}
