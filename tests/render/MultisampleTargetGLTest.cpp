#include <gtest/gtest.h>

#include "GlContext.h"
#include "render/FramebufferCapture.h"
#include "render/LineDrawable.h"
#include "render/MultisampleTarget.h"
#include "render/PointDrawable.h"
#include "render/ShaderProgram.h"

namespace {

class MultisampleTargetGL : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_MULTISAMPLE);
    }

    // Slanted lines in every direction and a point square, whose edge pixels are partly covered:
    // only there do the sample positions show.
    static void drawPicture()
    {
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        const ShaderProgram lines{{GL_VERTEX_SHADER, "shaders/line.vert"},
                                  {GL_FRAGMENT_SHADER, "shaders/line.frag"}};
        lines.use();
        lines.setMat4("mvp", glm::mat4(1.0f));
        lines.setVec3("color", glm::vec3(0.9f, 0.6f, 0.1f));
        LineDrawable fan;
        fan.update({Line({-0.9f, -0.8f, 0}, {0.9f, -0.3f, 0}), Line({-0.7f, 0.9f, 0.5f}, {0.8f, -0.9f, -0.5f}),
                    Line({-0.3f, -0.95f, 0}, {-0.1f, 0.95f, 0}), Line({0.9f, 0.1f, 0}, {-0.9f, 0.7f, 0})});
        fan.draw();
        const ShaderProgram points{{GL_VERTEX_SHADER, "shaders/point.vert"},
                                   {GL_FRAGMENT_SHADER, "shaders/point.frag"}};
        points.use();
        points.setMat4("mvp", glm::mat4(1.0f));
        points.setVec3("color", glm::vec3(0.1f, 1.0f, 0.5f));
        PointDrawable point;
        point.update({Point({0.313f, 0.271f, 0})});
        point.draw();
    }

    static int partlyCovered(const std::vector<unsigned char>& rgba)
    {
        int count = 0;
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            count += rgba[i] != 51 && rgba[i] != 230 && rgba[i] != 26; // neither background nor a full colour
        return count;
    }
};

TEST_F(MultisampleTargetGL, GivesEveryPixelTheValueOfTheWindowsOwnSamples)
{
    drawPicture();
    const std::vector<unsigned char> inWindow = captureBackBuffer(kWidth, kHeight);

    MultisampleTarget target;
    target.bind(1, 1); // a first size, so that the picture below is drawn after a re-allocation
    target.bind(kWidth, kHeight);
    EXPECT_NE(getInteger(GL_DRAW_FRAMEBUFFER_BINDING), 0);
    EXPECT_EQ(getInteger(GL_CLIP_ORIGIN), GL_UPPER_LEFT);
    drawPicture();
    target.resolve();
    EXPECT_EQ(getInteger(GL_DRAW_FRAMEBUFFER_BINDING), 0);
    EXPECT_EQ(getInteger(GL_CLIP_ORIGIN), GL_LOWER_LEFT);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)); // left as found
    const std::vector<unsigned char> resolved = captureBackBuffer(kWidth, kHeight);

    EXPECT_GT(partlyCovered(inWindow), 100);
    int differing = 0;
    for (std::size_t i = 0; i < inWindow.size(); ++i)
        differing += inWindow[i] != resolved[i];
    EXPECT_EQ(differing, 0);
}

// what is kept comes back sample for sample over whatever was drawn since, so the resolve gives
// the kept picture exactly; nothing is kept at first, nor after a forget or a new size
TEST_F(MultisampleTargetGL, PutsBackWhatItKeptSampleForSample)
{
    MultisampleTarget target;
    target.bind(kWidth, kHeight);
    EXPECT_FALSE(target.restoreKept());
    drawPicture();
    target.resolve();
    const std::vector<unsigned char> drawn = captureBackBuffer(kWidth, kHeight);

    target.bind(kWidth, kHeight);
    drawPicture();
    target.keep();
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(target.restoreKept());
    target.resolve();
    EXPECT_EQ(captureBackBuffer(kWidth, kHeight), drawn);

    target.bind(kWidth, kHeight);
    target.forgetKept();
    EXPECT_FALSE(target.restoreKept());
    target.keep();
    target.bind(kWidth / 2, kHeight);
    EXPECT_FALSE(target.restoreKept()) << "a copy of another size";
}

TEST_F(MultisampleTargetGL, HoldsFourSamplesDeletesItsObjectsAndLeavesTheDepthTestOff)
{
    GLint framebuffer = 0, colour = 0, depthStencil = 0;
    {
        MultisampleTarget target;
        target.bind(kWidth, kHeight);
        framebuffer = getInteger(GL_DRAW_FRAMEBUFFER_BINDING);
        glGetNamedFramebufferAttachmentParameteriv(static_cast<GLuint>(framebuffer), GL_COLOR_ATTACHMENT0,
                                                   GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &colour);
        glGetNamedFramebufferAttachmentParameteriv(static_cast<GLuint>(framebuffer), GL_DEPTH_STENCIL_ATTACHMENT,
                                                   GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &depthStencil);
        EXPECT_EQ(getInteger(GL_SAMPLES), MultisampleTarget::kSamples);
        glDisable(GL_DEPTH_TEST);
        target.resolve();
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    }
    EXPECT_FALSE(glIsFramebuffer(static_cast<GLuint>(framebuffer)));
    EXPECT_FALSE(glIsTexture(static_cast<GLuint>(colour)));
    EXPECT_FALSE(glIsRenderbuffer(static_cast<GLuint>(depthStencil)));
}

} // namespace
