// The scene's renderer keeps the GPU's copy in step with the document: after an edit or a file
// read again, which it takes in part, it draws what one built afresh from the same document
// draws.
#include <gtest/gtest.h>

#include "GlContext.h"
#include "app/SceneFrame.h"
#include "render/SceneRenderer.h"
#include "scene/SceneProjection.h"

namespace {

class SceneRendererGL : public GlTest {
protected:
    std::vector<unsigned char> draw(SceneRenderer& renderer, const SceneContent& content, int selected)
    {
        renderer.sync(content, selected);
        const Camera camera(glm::dvec3(2, 0, 14), glm::dvec3(2, 0, 0), {0, 1, 0});
        const float background[4] = {0, 0, 0, 1};
        renderer.draw({sceneMvp(camera, kWidth, kHeight, content.bounds(), content.origin()), kWidth, kHeight,
                       background, true});
        return readPixels();
    }
};

ArcFile fileOf(std::vector<CircleArc> arcs)
{
    ArcFile file;
    for (const CircleArc& arc : arcs)
        file.arcs.push_back({arc, "", glm::vec3(1, 0, 1), {}});
    file.lines.push_back({{-3, -3, 0}, {7, -3, 0}});
    return file;
}

TEST_F(SceneRendererGL, AfterAnEditOrAReloadDrawsWhatAFreshOneDraws)
{
    const CircleArc a({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1.5, 270), b({4, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1, 120);
    SceneContent content({fileOf({a}), fileOf({b})});
    SceneRenderer kept(sceneShaders(""));
    const std::vector<unsigned char> before = draw(kept, content, 1);

    content.editArc(1, CircleArc({4, 0.5, 0}, {1, 0, 0}, {0, 0, 1}, 2, 200));
    ASSERT_FALSE(content.lastChange().everything);
    const std::vector<unsigned char> edited = draw(kept, content, 1);
    EXPECT_NE(edited, before);
    SceneRenderer fresh(sceneShaders(""));
    EXPECT_EQ(edited, draw(fresh, content, 1));

    content.replaceFile(0, fileOf({CircleArc({0, 1, 0}, {0, -1, 0}, {0, 0, 1}, 1, 90)}));
    ASSERT_FALSE(content.lastChange().everything);
    const std::vector<unsigned char> reloaded = draw(kept, content, -1);
    SceneRenderer another(sceneShaders(""));
    EXPECT_EQ(reloaded, draw(another, content, -1));
}

// An arc of a colour of its own is drawn in it whole, its end marks too: no green is left.
TEST_F(SceneRendererGL, AnArcOfItsOwnColourTakesItsMarksWithIt)
{
    SceneContent content({fileOf({CircleArc({2, 0, 0}, {1, 0, 0}, {0, 0, 1}, 3, 200)})});
    SceneRenderer renderer(sceneShaders(""));
    const std::vector<unsigned char> pixels = draw(renderer, content, -1);
    std::size_t magenta = 0, green = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 3) {
        magenta += pixels[i] > 0 && pixels[i + 1] == 0 && pixels[i + 2] > 0;
        green += pixels[i + 1] > 0 && pixels[i] == 0 && pixels[i + 2] == 0;
    }
    EXPECT_GT(magenta, 100u);
    EXPECT_EQ(green, 0u);
}

} // namespace
