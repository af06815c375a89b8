#include <gtest/gtest.h>

#include "GlContext.h"
#include "render/FramebufferCapture.h"
#include "render/LineDrawable.h"
#include "render/PictureTarget.h"
#include "render/ShaderProgram.h"

namespace {

class PictureTargetGL : public GlTest {
protected:
    // Slanted lines, whose edge pixels are partly covered: only there do the samples show.
    static void drawLines()
    {
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        const ShaderProgram lines{{GL_VERTEX_SHADER, "shaders/line.vert"},
                                  {GL_FRAGMENT_SHADER, "shaders/line.frag"}};
        lines.use();
        lines.setMat4("mvp", glm::mat4(1.0f));
        lines.setVec3("color", glm::vec3(0.9f, 0.6f, 0.1f));
        LineDrawable fan;
        fan.update({Line({-0.9f, -0.8f, 0}, {0.9f, -0.3f, 0}), Line({-0.7f, 0.9f, 0}, {0.8f, -0.9f, 0}),
                    Line({0.9f, 0.1f, 0}, {-0.9f, 0.7f, 0})});
        fan.draw();
    }
};

TEST_F(PictureTargetGL, AtTheWindowsSizeHasTheWindowsPixels)
{
    drawLines();
    const std::vector<unsigned char> inWindow = captureBackBuffer(kWidth, kHeight);
    PictureTarget target;
    ASSERT_EQ(target.allocate(kWidth, kHeight), "");
    target.bind();
    drawLines();
    target.resolve();
    const std::vector<unsigned char> picture = target.read();

    ASSERT_EQ(picture.size(), inWindow.size());
    int partlyCovered = 0, differing = 0;
    for (std::size_t i = 0; i < inWindow.size(); i += 4) {
        partlyCovered += inWindow[i] != 51 && inWindow[i] != 230;
        for (std::size_t c = 0; c < 4; ++c)
            differing += inWindow[i + c] != picture[i + c];
    }
    EXPECT_GT(partlyCovered, 50);
    EXPECT_EQ(differing, 0);
}

TEST_F(PictureTargetGL, IsExactlyTheSizeAskedTopRowFirstWhateverTheWindow)
{
    const int width = 3 * kWidth + 1, height = 2 * kHeight + 3;
    PictureTarget target;
    ASSERT_EQ(target.allocate(width, height), "");
    target.bind();
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // the target's first row is the picture's top one
    glEnable(GL_SCISSOR_TEST);
    glScissor(width - 1, 0, 1, 1);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    target.resolve();
    const std::vector<unsigned char> picture = target.read();

    ASSERT_EQ(picture.size(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const auto red = [&](int x, int y) { return picture[(static_cast<std::size_t>(y) * width + x) * 4]; };
    EXPECT_EQ(red(width - 1, 0), 255);
    EXPECT_EQ(red(width - 2, 0), 0);
    EXPECT_EQ(red(width - 1, 1), 0);
    EXPECT_EQ(red(0, height - 1), 0);
}

TEST_F(PictureTargetGL, RefusesASizeBeyondTheDriversLimitsBeforeAskingForIt)
{
    const PictureLimits limits = queryPictureLimits();
    EXPECT_LE(limits.width, getInteger(GL_MAX_TEXTURE_SIZE));
    EXPECT_LE(limits.height, getInteger(GL_MAX_RENDERBUFFER_SIZE));
    // every GL 4.5 driver draws at least this much
    EXPECT_GE(limits.width, 16384);
    EXPECT_GE(limits.height, 16384);
    PictureTarget target;
    const std::string limit = std::to_string(limits.width) + " x " + std::to_string(limits.height);
    EXPECT_EQ(target.allocate(limits.width + 1, 1),
              "a picture of " + std::to_string(limits.width + 1) + " x 1 pixels is larger than the OpenGL "
              "driver can draw, " + limit);
    EXPECT_EQ(target.allocate(1, limits.height + 1),
              "a picture of 1 x " + std::to_string(limits.height + 1) + " pixels is larger than the OpenGL "
              "driver can draw, " + limit);
}

} // namespace
