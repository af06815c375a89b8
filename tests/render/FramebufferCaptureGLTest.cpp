#include <gtest/gtest.h>

#include <array>

#include "GlContext.h"
#include "render/FramebufferCapture.h"
#include "render/LineDrawable.h"
#include "render/ShaderProgram.h"

namespace {

using FramebufferCaptureGL = GlTest;

TEST_F(FramebufferCaptureGL, ReadsTheResolvedSamplesTopRowFirst)
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // the upper half red
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, kHeight / 2, kWidth, kHeight / 2);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // a slanted line, whose edge pixels are partly covered: only resolving gives their mix
    const ShaderProgram program{{GL_VERTEX_SHADER, "shaders/line.vert"},
                                {GL_FRAGMENT_SHADER, "shaders/line.frag"}};
    program.use();
    program.setMat4("mvp", glm::mat4(1.0f));
    program.setVec3("color", glm::vec3(0, 1, 0));
    LineDrawable line;
    line.update({Line({-0.9f, -0.8f, 0}, {0.9f, -0.3f, 0})});
    line.draw();

    const std::vector<unsigned char> captured = captureBackBuffer(kWidth, kHeight);
    ASSERT_EQ(captured.size(), static_cast<std::size_t>(kWidth * kHeight * 4));
    const auto pixel = [&](int x, int yFromTop) {
        const std::size_t i = static_cast<std::size_t>((yFromTop * kWidth + x) * 4);
        return std::array<int, 4>{captured[i], captured[i + 1], captured[i + 2], captured[i + 3]};
    };
    EXPECT_EQ(pixel(0, 0), (std::array<int, 4>{255, 0, 0, 255}));                 // top: red
    EXPECT_EQ(pixel(kWidth - 1, kHeight - 1), (std::array<int, 4>{0, 0, 0, 255})); // bottom: black
    // the line's edge pixels hold the mean of their samples, which reading the multisampled
    // buffer directly does not give (it returns one sample)
    int mixed = 0;
    for (std::size_t i = 1; i < captured.size(); i += 4)
        mixed += captured[i] > 0 && captured[i] < 255;
    EXPECT_GT(mixed, kWidth / 2);
    int directMixed = 0;
    const std::vector<unsigned char> direct = readPixels();
    for (std::size_t i = 1; i < direct.size(); i += 3)
        directMixed += direct[i] > 0 && direct[i] < 255;
    EXPECT_LT(directMixed, mixed);
    EXPECT_EQ(getInteger(GL_READ_FRAMEBUFFER_BINDING), 0);
    EXPECT_EQ(getInteger(GL_DRAW_FRAMEBUFFER_BINDING), 0);
}

} // namespace
