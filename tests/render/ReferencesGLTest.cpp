// The grid and the corner triad on the real driver: the grid lies under the arcs, never over
// them, and the triad shows its axes' colours where the camera turns them.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "GlContext.h"
#include "app/SceneFrame.h"
#include "camera/AxisTriadLayout.h"
#include "render/SceneRenderer.h"
#include "scene/SceneProjection.h"

namespace {
const float kBackground[4] = {0.45f, 0.55f, 0.60f, 1.0f};

struct Rgb {
    int r, g, b;
};

class ReferencesGL : public GlTest {
protected:
    std::vector<unsigned char> draw(const SceneContent& content, const Camera& camera, const SceneReferences& references)
    {
        renderer.sync(content, -1);
        renderer.draw({sceneMvp(camera, kWidth, kHeight, content.bounds(), content.origin()), kWidth, kHeight,
                       kBackground, true},
                      references);
        return readPixels();
    }
    static Rgb at(const std::vector<unsigned char>& pixels, int x, int yUp)
    {
        const std::size_t i = static_cast<std::size_t>(yUp * kWidth + x) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // The grid of the plane z = 0 through the arc's own plane, one line a unit, with a tenth line
    // through the origin: seen face on, its lines cross the circle everywhere.
    static GridPlacement groundGrid(const Camera& camera, const SceneContent& content)
    {
        GridPlacement grid;
        grid.mvp = sceneMvp(camera, kWidth, kHeight, content.bounds(), content.origin());
        grid.centre = glm::vec3(-content.origin());
        grid.spacing = 1.0f;
        return grid;
    }

    SceneRenderer renderer{sceneShaders("")};
};

ArcFile fileOf(const CircleArc& arc)
{
    ArcFile file;
    file.arcs.push_back({arc, std::nullopt, {}});
    return file;
}

TEST_F(ReferencesGL, TheGridShowsUnderTheArcAndLeavesEveryPixelOfItAsItWas)
{
    const SceneContent content({fileOf(CircleArc({0.3, 0.2, 0}, {1, 0, 0}, {0, 0, 1}, 3.1, 360))});
    const Camera camera({0, 0, 12}, {0, 0, 0}, {0, 1, 0});
    const std::vector<unsigned char> plain = draw(content, camera, {});
    const std::vector<unsigned char> gridded = draw(content, camera, {groundGrid(camera, content), std::nullopt});
    std::size_t arcPixels = 0, changed = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb before = at(plain, x, y), after = at(gridded, x, y);
            const bool same = before.r == after.r && before.g == after.g && before.b == after.b;
            changed += !same;
            // wholly covered by the arc: its own green, whatever lies under it
            if (before.g == 255 && before.r == 0 && before.b == 0) {
                ++arcPixels;
                EXPECT_TRUE(same) << "at " << x << ", " << y << ": " << after.r << " " << after.g << " " << after.b;
            }
        }
    }
    EXPECT_GT(arcPixels, 100u);
    EXPECT_GT(changed, 500u) << "the grid shows";
    // the tenth line through the origin runs along a middle row, left of the circle
    int brightest = 0;
    for (int y = kHeight / 2 - 2; y <= kHeight / 2 + 1; ++y)
        brightest = std::max(brightest, at(gridded, kWidth / 2 - 40, y).r);
    EXPECT_GT(brightest, at(plain, kWidth / 2 - 40, kHeight / 2).r + 8);
}

struct TriadCase {
    const char* name;
    CameraState camera;
    // which colour lies half an axis to the right of the triad's centre, and half above it
    Rgb right, up;
};
const Rgb kRed{255, 0, 0}, kGreen{0, 204, 0}, kBlue{26, 77, 255};
const TriadCase triadCases[] = {
    {"faceOn", {{0, 0, 10}, {0, 0, 0}, {0, 1, 0}}, kRed, kGreen},
    {"fromPlusXWithZUp", {{10, 0, 0}, {0, 0, 0}, {0, 0, 1}}, kGreen, kBlue},
    {"fromBelow", {{0, 0, -10}, {0, 0, 0}, {1, 0, 0}}, kGreen, kRed},
};

void PrintTo(const TriadCase& row, std::ostream* out) { *out << row.name; }

class TriadGL : public ReferencesGL, public ::testing::WithParamInterface<TriadCase> {};

void expectColour(const Rgb& actual, const Rgb& expected, const char* where)
{
    EXPECT_NEAR(actual.r, expected.r, 2) << where;
    EXPECT_NEAR(actual.g, expected.g, 2) << where;
    EXPECT_NEAR(actual.b, expected.b, 2) << where;
}

TEST_P(TriadGL, ShowsEachAxisInItsColourWhereTheCameraTurnsIt)
{
    const TriadCase& c = GetParam();
    const SceneContent content({fileOf(CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.5, 90))});
    const Camera camera(c.camera.position, c.camera.pivot, c.camera.up);
    const std::vector<unsigned char> pixels = draw(content, camera, {std::nullopt, camera.getViewMatrix()});
    const glm::dvec2 centre = triadCentre(kWidth);
    const int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
    const int half = static_cast<int>(kTriadLengthPixels / 2);
    expectColour(at(pixels, x + half, y), c.right, "right");
    expectColour(at(pixels, x, y + half), c.up, "up");
    // nothing to the left: the axis that could point there points at or away from the eye
    expectColour(at(pixels, x - half, y), {115, 140, 153}, "left");
}

INSTANTIATE_TEST_SUITE_P(Views, TriadGL, ::testing::ValuesIn(triadCases),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
