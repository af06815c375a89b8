// What an idle window gives back of the driver's memory for frames already drawn.
#include <gtest/gtest.h>

#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <vector>

#include "GlContext.h"
#include "render/DriverFrames.h"
#include "render/LineDrawable.h"
#include "render/ShaderProgram.h"
#include "support/ResidentMemory.h"

namespace {

class DriverFramesGL : public GlTest {};

// Enough short lines all over the window that their binned commands take tens of MiB (some 70
// under llvmpipe, all of which the driver still holds after the frame).
void drawManyLines()
{
    std::vector<Line> lines;
    constexpr int kLines = 400'000;
    for (int i = 0; i < kLines; ++i) {
        const float x = static_cast<float>(i % 997) / 498.5f - 1.0f;
        const float y = static_cast<float>(i % 991) / 495.5f - 1.0f;
        lines.emplace_back(glm::vec3(x, y, 0.0f), glm::vec3(x + 0.02f, y + 0.01f, 0.0f));
    }
    const ShaderProgram program{{GL_VERTEX_SHADER, "shaders/line.vert"}, {GL_FRAGMENT_SHADER, "shaders/line.frag"}};
    program.use();
    program.setMat4("mvp", glm::mat4(1.0f));
    program.setVec3("color", glm::vec3(1.0f));
    LineDrawable drawable;
    drawable.update(lines);
    glClear(GL_COLOR_BUFFER_BIT);
    drawable.draw();
    glFinish();
}

TEST_F(DriverFramesGL, LetTheDriverFreeTheLastFramesBinnedCommands)
{
#if !defined(__GLIBC__)
    GTEST_SKIP() << "freed memory is handed back by glibc's trim";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory in quarantine";
#else
    if (std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe") == nullptr)
        GTEST_SKIP() << "how much a driver keeps is its own";
    const DriverFrames frames;
    drawManyLines();
    malloc_trim(0);
    const long held = residentKib();
    frames.release();
    malloc_trim(0);
    EXPECT_LT(residentKib(), held - 8 * 1024);
#endif
}

TEST_F(DriverFramesGL, LeaveTheBoundFramebufferAndTheScissorAsFound)
{
    const DriverFrames frames;
    GLuint drawn = 0;
    glCreateFramebuffers(1, &drawn);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawn);
    glEnable(GL_SCISSOR_TEST);
    frames.release();
    EXPECT_EQ(getInteger(GL_DRAW_FRAMEBUFFER_BINDING), static_cast<GLint>(drawn));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &drawn);
}

} // namespace
