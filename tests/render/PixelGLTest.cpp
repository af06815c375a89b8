#include <gtest/gtest.h>

#include <array>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "GlContext.h"
#include "render/LineDrawable.h"
#include "render/PointDrawable.h"
#include "render/ShaderProgram.h"
#include "render/StencilMark.h"

namespace {

class PixelGL : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_MULTISAMPLE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    static std::array<int, 3> pixel(const std::vector<unsigned char>& pixels, int x, int y)
    {
        const std::size_t i = static_cast<std::size_t>((y * kWidth + x) * 3);
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // NDC of the centre of pixel column x (or row y)
    static float ndcX(float x) { return (x + 0.5f) / kWidth * 2.0f - 1.0f; }
    static float ndcY(float y) { return (y + 0.5f) / kHeight * 2.0f - 1.0f; }
};

TEST_F(PixelGL, PointIsASquareOfItsPixelSizeWhateverTheDepth)
{
    const ShaderProgram program{{GL_VERTEX_SHADER, "shaders/point.vert"},
                                {GL_FRAGMENT_SHADER, "shaders/point.frag"}};
    program.use();
    // a perspective-like w of 4: the square must not shrink with distance
    glm::mat4 mvp(1.0f);
    mvp[3][3] = 4.0f;
    program.setMat4("mvp", mvp);
    program.setVec3("color", glm::vec3(1, 0, 0));
    PointDrawable drawable;
    drawable.update({Point({0, 0, 0})});
    drawable.draw();

    const std::vector<unsigned char> pixels = readPixels();
    // the centre falls on the corner between pixels 63/64 and 47/48: 6 pixels are 61..66, 45..50
    for (int y = 44; y <= 51; ++y) {
        for (int x = 60; x <= 67; ++x) {
            const bool inside = x >= 61 && x <= 66 && y >= 45 && y <= 50;
            const std::array<int, 3> expected = inside ? std::array<int, 3>{255, 0, 0}
                                                       : std::array<int, 3>{0, 0, 0};
            EXPECT_EQ(pixel(pixels, x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(PixelGL, LinesTakeTheColourOfTheirProgram)
{
    const ShaderProgram program{{GL_VERTEX_SHADER, "shaders/line.vert"},
                                {GL_FRAGMENT_SHADER, "shaders/line.frag"}};
    program.use();
    program.setMat4("mvp", glm::mat4(1.0f));
    LineDrawable green, blue;
    green.update({Line({-1, ndcY(20), 0}, {1, ndcY(20), 0})});
    blue.update({Line({ndcX(30), -1, 0}, {ndcX(30), 1, 0}), Line({ndcX(90), -1, 0}, {ndcX(90), 1, 0})});
    program.setVec3("color", glm::vec3(0, 1, 0));
    green.draw();
    program.setVec3("color", glm::vec3(0, 0, 1));
    blue.draw();

    const std::vector<unsigned char> pixels = readPixels();
    EXPECT_EQ(pixel(pixels, 5, 20), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(pixel(pixels, 120, 20), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(pixel(pixels, 30, 70), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(pixel(pixels, 90, 5), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(pixel(pixels, 60, 60), (std::array<int, 3>{0, 0, 0}));
}

// Coplanar lines of different segmentation, receding in depth: their interpolated depths tie only
// up to rounding, as the arc and its rectangle do where they touch.
TEST_F(PixelGL, MarkedSamplesKeepTheFirstColourWhereCoplanarLinesMeet)
{
    const ShaderProgram program{{GL_VERTEX_SHADER, "shaders/line.vert"},
                                {GL_FRAGMENT_SHADER, "shaders/line.frag"}};
    program.use();
    const glm::mat4 mvp = glm::perspective(glm::radians(60.0f), float(kWidth) / kHeight, 0.1f, 100.0f) *
                          glm::lookAt(glm::vec3(0, 3, 4), glm::vec3(0, 0, -4), glm::vec3(0, 1, 0));
    program.setMat4("mvp", mvp);
    const glm::vec3 from(-6, 0, -1), to(5, 0, -12);
    std::vector<Line> pieces;
    for (int i = 0; i < 40; ++i)
        pieces.emplace_back(glm::mix(from, to, static_cast<float>(i) / 40.0f),
                            glm::mix(from, to, static_cast<float>(i + 1) / 40.0f));
    LineDrawable first, second;
    first.update(pieces);
    second.update({Line(from, to)});

    const auto render = [&](bool drawSecond, bool mark) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        std::optional<StencilMark> stencil;
        if (mark)
            stencil.emplace();
        program.setVec3("color", glm::vec3(0, 1, 0));
        first.draw();
        if (stencil)
            stencil->holdMarked();
        program.setVec3("color", glm::vec3(0, 0, 1));
        if (drawSecond)
            second.draw();
        stencil.reset();
        return readPixels();
    };
    // green per pixel is the share of its samples that the first line covers
    const auto greenLost = [](const std::vector<unsigned char>& alone, const std::vector<unsigned char>& both) {
        int lost = 0;
        for (std::size_t i = 1; i < alone.size(); i += 3)
            lost += both[i] != alone[i];
        return lost;
    };
    const std::vector<unsigned char> alone = render(false, false);
    EXPECT_GT(greenLost(alone, render(true, false)), 0) << "the depth test alone should fight here";
    EXPECT_EQ(greenLost(alone, render(true, true)), 0);
    EXPECT_EQ(getInteger(GL_STENCIL_TEST), GL_FALSE);
}

} // namespace
