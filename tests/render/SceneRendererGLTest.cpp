// The scene's renderer keeps the GPU's copy in step with the document: after an edit or a file
// read again, which it takes in part, it draws what one built afresh from the same document
// draws.
#include <gtest/gtest.h>

#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "GlContext.h"
#include "app/SceneFrame.h"
#include "render/SceneRenderer.h"
#include "scene/SceneProjection.h"

namespace {

class SceneRendererGL : public GlTest {
protected:
    // With the detail chosen for the view, as every frame does, or not: then every arc keeps the
    // counts of its own rule and shows its marks.
    std::vector<unsigned char> draw(SceneRenderer& renderer, const SceneContent& content, int selected,
                                    bool viewDetail = true)
    {
        renderer.sync(content, selected);
        const Camera camera(glm::dvec3(2, 0, 14), glm::dvec3(2, 0, 0), {0, 1, 0});
        if (viewDetail)
            renderer.chooseDetail(content,
                              {sceneViewProjection(camera, kWidth, kHeight, content.bounds()) *
                                   glm::translate(glm::dmat4(1.0), content.origin()),
                               kWidth, kHeight},
                              0.5);
        const float background[4] = {0, 0, 0, 1};
        renderer.draw({sceneMvp(camera, kWidth, kHeight, content.bounds(), content.origin()), kWidth, kHeight,
                       background, true});
        return readPixels();
    }
};

ArcFile fileOf(std::vector<CircleArc> arcs, std::optional<glm::vec3> colour = glm::vec3(1, 0, 1))
{
    ArcFile file;
    for (const CircleArc& arc : arcs)
        file.arcs.push_back({arc, colour, {}});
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

// A file read again with as many arcs changes only them: the first helix it brings climbs, and
// the last it takes away lies flat again, as a renderer fresh from the same document draws.
TEST_F(SceneRendererGL, AReloadThatBringsOrTakesAHelixDrawsWhatAFreshOneDraws)
{
    const CircleArc a({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1.5, 720), b({4, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1, 120);
    SceneContent content({fileOf({a}), fileOf({b})});
    SceneRenderer kept(sceneShaders(""));
    const std::vector<unsigned char> flat = draw(kept, content, -1);
    ArcFile helix = fileOf({a});
    helix.arcs[0].rise = 3;
    for (const ArcFile& reading : {helix, fileOf({a})}) {
        content.replaceFile(0, reading);
        ASSERT_FALSE(content.lastChange().everything);
        const std::vector<unsigned char> reloaded = draw(kept, content, -1);
        SceneRenderer fresh(sceneShaders(""));
        EXPECT_EQ(reloaded, draw(fresh, content, -1));
        EXPECT_EQ(reloaded != flat, reading.arcs[0].rise != 0.0);
    }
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

// A selected arc turns the selection's yellow whole, its end marks with its curve and
// rectangle, whatever colour its file gives it: no pixel of its own colour, the plain arcs'
// green or the rectangles' blue is left.
struct SelectedColourCase {
    const char* name;
    std::optional<glm::vec3> fileColour;
};
const SelectedColourCase selectedColourCases[] = {
    {"ownColour", glm::vec3(1, 0, 1)},
    {"noColour", std::nullopt},
};

void PrintTo(const SelectedColourCase& row, std::ostream* os) { *os << row.name; }

class SelectedArcGL : public SceneRendererGL, public ::testing::WithParamInterface<SelectedColourCase> {};

TEST_P(SelectedArcGL, TakesTheSelectionsColourOnItsMarksToo)
{
    SceneContent content({fileOf({CircleArc({2, 0, 0}, {1, 0, 0}, {0, 0, 1}, 3, 200)}, GetParam().fileColour)});
    SceneRenderer renderer(sceneShaders(""));
    const std::vector<unsigned char> pixels = draw(renderer, content, 0);
    std::size_t yellow = 0, other = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 3) {
        const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
        // black background and centre, grey drawing lines, yellow and its darker edges
        const bool grey = r == g && g == b;
        const bool yellowish = r > 0 && g > 0 && b == 0 && r >= g;
        yellow += yellowish && r > 200;
        other += !grey && !yellowish;
    }
    EXPECT_GT(yellow, 200u);
    EXPECT_EQ(other, 0u);
}

INSTANTIATE_TEST_SUITE_P(Colours, SelectedArcGL, ::testing::ValuesIn(selectedColourCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::size_t lit(const std::vector<unsigned char>& pixels)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 3)
        count += pixels[i] > 0 || pixels[i + 1] > 0 || pixels[i + 2] > 0;
    return count;
}

// An arc a few pixels across shows no end marks, which would cover it, unless it is selected;
// one large enough shows them. (About 8 pixels a unit here: radii of 4 and 25 pixels.)
TEST_F(SceneRendererGL, OnlyArcsLargeEnoughOnScreenOrTheSelectedOneShowTheirMarks)
{
    const auto litOf = [&](double radius, int selected, bool viewDetail) {
        SceneContent content({fileOf({CircleArc({2, 0, 0}, {1, 0, 0}, {0, 0, 1}, radius, 270)}, std::nullopt)});
        SceneRenderer renderer(sceneShaders(""));
        return static_cast<int>(lit(draw(renderer, content, selected, viewDetail)));
    };
    // the square and the arrowhead light some 75 pixels; the curve's detail moves up to 20
    EXPECT_GT(litOf(0.5, -1, false) - litOf(0.5, -1, true), 50) << "small: no marks";
    EXPECT_LT(std::abs(litOf(0.5, 0, false) - litOf(0.5, 0, true)), 10) << "small but selected: marks";
    EXPECT_LT(std::abs(litOf(3.0, -1, false) - litOf(3.0, -1, true)), 25) << "large: marks";
}

// In a scene of files only the selected arc and the one under the cursor show their centres,
// unless every centre is asked for; an arc that draws nothing else always shows its own. Three
// arcs some 13 pixels in radius, each large enough to show its marks, and one of no sweep; a
// centre is seen as its black square on the grey background.
struct CentresCase {
    const char* name;
    int selected;
    int hovered;
    bool all;
    std::array<bool, 4> shown;
};
const CentresCase centresCases[] = {
    {"selectedOnly", 1, -1, false, {false, true, false, true}},
    {"selectedAndHovered", 1, 2, false, {false, true, true, true}},
    {"hoveredAlone", -1, 0, false, {true, false, false, true}},
    {"noneLookedAt", -1, -1, false, {false, false, false, true}},
    {"all", 1, -1, true, {true, true, true, true}},
};

void PrintTo(const CentresCase& row, std::ostream* os) { *os << row.name; }

class CentresGL : public SceneRendererGL, public ::testing::WithParamInterface<CentresCase> {};

TEST_P(CentresGL, ShowOnlyWhereTheUserLooksUnlessAllAreAsked)
{
    const glm::dvec3 centres[] = {{-2.5, 0, 0}, {2, 0, 0}, {6.5, 0, 0}, {2, 4, 0}};
    std::vector<CircleArc> arcs;
    for (const glm::dvec3& centre : centres)
        arcs.emplace_back(centre, glm::dvec3(1, 0, 0), glm::dvec3(0, 0, 1), 1.6, centre.y == 0 ? 270 : 0);
    const SceneContent content({fileOf(arcs, std::nullopt)});
    SceneRenderer renderer(sceneShaders(""));
    renderer.sync(content, GetParam().selected);
    const Camera camera(glm::dvec3(2, 0, 14), glm::dvec3(2, 0, 0), {0, 1, 0});
    const glm::dmat4 viewProjection = sceneViewProjection(camera, kWidth, kHeight, content.bounds());
    renderer.chooseDetail(content, {viewProjection * glm::translate(glm::dmat4(1.0), content.origin()), kWidth, kHeight},
                          0.5);
    const float grey[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    renderer.draw({sceneMvp(camera, kWidth, kHeight, content.bounds(), content.origin()), kWidth, kHeight, grey, true,
                   GetParam().hovered, GetParam().all});
    const std::vector<unsigned char> pixels = readPixels();
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        const glm::dvec4 clip = viewProjection * glm::dvec4(centres[i], 1.0);
        // bottom row first, as the pixels are read
        const int x = static_cast<int>((clip.x / clip.w + 1.0) * 0.5 * kWidth);
        const int y = static_cast<int>((clip.y / clip.w + 1.0) * 0.5 * kHeight);
        const unsigned char* pixel = &pixels[3 * (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x))];
        const bool black = pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
        EXPECT_EQ(black, GetParam().shown[i]) << "arc " << i << " at pixel " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(LookedAt, CentresGL, ::testing::ValuesIn(centresCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A toolpath's traverse is drawn in the drawing's grey mixed most of the way to the background,
// a feed move in the grey itself: the brightest red each row of lines reaches on black.
TEST_F(SceneRendererGL, ATraverseIsDrawnFainterThanAFeedMove)
{
    // an arc in green and blue, which have no red
    ArcFile file = fileOf({CircleArc({2, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.5, 90)}, std::nullopt);
    ContextLine traverse{{-3, -3, 0}, {7, -3, 0}};
    traverse.faint = true;
    file.lines = {traverse, {{-3, 3, 0}, {7, 3, 0}}};
    const SceneContent content({file});
    SceneRenderer renderer(sceneShaders(""));
    const std::vector<unsigned char> pixels = draw(renderer, content, -1);
    const auto brightestBelowOrAbove = [&](bool above) {
        int brightest = 0;
        for (int y = 0; y < kHeight; ++y) {
            if ((y >= kHeight / 2) != above)
                continue;
            for (int x = 0; x < kWidth; ++x)
                brightest = std::max<int>(brightest, pixels[3 * static_cast<std::size_t>(y * kWidth + x)]);
        }
        return brightest;
    };
    // 0.25 of full, and 0.35 of that
    EXPECT_NEAR(brightestBelowOrAbove(true), 64, 2) << "the feed move";
    EXPECT_NEAR(brightestBelowOrAbove(false), 22, 2) << "the traverse";
}
} // namespace
