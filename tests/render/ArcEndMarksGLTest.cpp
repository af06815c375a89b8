#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "GlContext.h"
#include "render/ArcEndMarks.h"
#include "render/MultisampleTarget.h"
#include "render/ShaderProgram.h"

namespace {

// a perspective-like w of 4 and no other change: marks must not shrink with it
glm::mat4 farAway()
{
    glm::mat4 m(1.0f);
    m[3][3] = 4.0f;
    return m;
}

// the eye at the origin, looking down -z
glm::mat4 perspective()
{
    return glm::perspective(glm::radians(60.0f), 128.0f / 96.0f, 0.1f, 100.0f);
}

// Where the centre of pixel (x, y) lies for farAway(), in its world units.
glm::vec3 farAwayAt(float x, float y)
{
    return {((x + 0.5f) / 128.0f * 2.0f - 1.0f) * 4.0f, ((y + 0.5f) / 96.0f * 2.0f - 1.0f) * 4.0f, 0.0f};
}

class ArcEndMarksGL : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_MULTISAMPLE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }

    // Draws ends under mvp in red through the marks' program of startsHollowedLater.
    void draw(const glm::mat4& mvp, const std::optional<ArcEnds>& ends, bool startsHollowedLater = false)
    {
        const ShaderProgram& program = startsHollowedLater ? fileMarks : oneArcsMarks;
        program.use();
        program.setMat4("mvp", mvp);
        program.setVec2("screenSize", glm::vec2(kWidth, kHeight));
        program.setVec3("color", glm::vec3(1, 0, 0));
        program.setBool("squaresHollowedLater", startsHollowedLater);
        marks.update(ends);
        marks.draw();
    }

    // Red coverage of each pixel, 0 to 1, bottom row first, after draw().
    std::vector<float> coverage(const glm::mat4& mvp, const std::optional<ArcEnds>& ends, bool startsHollowedLater = false)
    {
        draw(mvp, ends, startsHollowedLater);
        const std::vector<unsigned char> pixels = readPixels();
        std::vector<float> red(pixels.size() / 3);
        for (std::size_t i = 0; i < red.size(); ++i)
            red[i] = pixels[3 * i] / 255.0f;
        return red;
    }

    static float at(const std::vector<float>& red, int x, int y)
    {
        return red[static_cast<std::size_t>(y * kWidth + x)];
    }

    // the one arc's rings, and a scene of files' squares that the fragment stage hollows
    const ShaderProgram oneArcsMarks{{GL_VERTEX_SHADER, "shaders/mark.vert"},
                                     {GL_GEOMETRY_SHADER, "shaders/mark.geom"},
                                     {GL_FRAGMENT_SHADER, "shaders/mark.frag"}};
    const ShaderProgram fileMarks{{GL_VERTEX_SHADER, "shaders/mark.vert"},
                                  {GL_GEOMETRY_SHADER, "shaders/mark.geom"},
                                  {GL_FRAGMENT_SHADER, "shaders/mark_outline.frag"}};
    ArcEndMarks marks;
};

// Both ways of drawing a start draw the same outline.
class ArcStartMark : public ArcEndMarksGL, public ::testing::WithParamInterface<bool> {};

TEST_P(ArcStartMark, IsAHollowSquareOfNinePixelsWhateverTheDepth)
{
    // the start on the centre of pixel (64, 48): the square covers 60..68, its hole 61..67; the
    // end is far off to the left and points away
    const ArcEnds ends{farAwayAt(64, 48), farAwayAt(10, 10), {-1, 0, 0}};
    const std::vector<float> red = coverage(farAway(), ends, GetParam());
    for (int y = 42; y <= 54; ++y) {
        for (int x = 58; x <= 70; ++x) {
            const bool inSquare = x >= 60 && x <= 68 && y >= 44 && y <= 52;
            const bool inHole = x >= 61 && x <= 67 && y >= 45 && y <= 51;
            EXPECT_EQ(at(red, x, y), inSquare && !inHole ? 1.0f : 0.0f) << x << ", " << y;
        }
    }
}

TEST_P(ArcStartMark, HasItsInnerEdgeSmoothedAsItsOuterEdge)
{
    // the start on the corner of pixels: each edge of the ring, inner and outer, then halves a
    // column of pixels, whose four samples it splits two and two; off the middle row, in the
    // target that is drawn upside down
    MultisampleTarget target;
    target.bind(kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    draw(farAway(), ArcEnds{farAwayAt(63.5f, 29.5f), farAwayAt(10, 10), {-1, 0, 0}}, GetParam());
    target.resolve();
    const std::vector<unsigned char> pixels = readPixels();
    const float expected[] = {0.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.0f};
    for (int x = 58; x <= 69; ++x)
        EXPECT_NEAR(pixels[3 * static_cast<std::size_t>(30 * kWidth + x)] / 255.0f, expected[x - 58], 0.02f) << x;
}

INSTANTIATE_TEST_SUITE_P(Styles, ArcStartMark, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SquareHollowedLater" : "Ring"; });

struct ArrowCase {
    const char* name;
    glm::mat4 mvp;
    glm::vec3 end;
    glm::vec3 tangent;
    // where the end lies and which way the arc runs there, in pixels, y up, worked out by hand
    glm::vec2 tip;
    glm::vec2 forward;
};

void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

// (1 / tan 30 degrees) / (128 / 96) / 5 in NDC from the centre, at 64 pixels per NDC unit
const float kRecedingTipX = 64.0f + 64.0f * (1.7320508f / (4.0f / 3.0f) / 5.0f);

const ArrowCase arrowCases[] = {
    {"alongX", farAway(), farAwayAt(64, 48), {1, 0, 0}, {64.5f, 48.5f}, {1, 0}},
    {"downTheScreen", farAway(), farAwayAt(64, 48), {0, -1, 0}, {64.5f, 48.5f}, {0, -1}},
    // a world diagonal crosses 64 pixels per NDC unit across but 48 up
    {"diagonalOnAWideScreen", farAway(), farAwayAt(64, 48), {0.70710678f, 0.70710678f, 0}, {64.5f, 48.5f},
     {0.8f, 0.6f}},
    // straight away from the eye, off the axis: towards the vanishing point, the screen's centre
    {"recedingTowardsTheVanishingPoint", perspective(), {1, 0, -5}, {0, 0, -1}, {kRecedingTipX, 48.0f},
     {-1, 0}},
};

class ArcEndArrowhead : public ArcEndMarksGL, public ::testing::WithParamInterface<ArrowCase> {
protected:
    // An arrowhead 12 pixels long and 9 wide, its tip at c.tip, pointing along c.forward.
    static void expectArrowhead(const ArrowCase& c, const std::vector<float>& red)
    {
        const glm::vec2 side(-c.forward.y, c.forward.x);
        float area = 0.0f;
        glm::vec2 sum(0.0f);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const float covered = at(red, x, y);
                if (covered == 0.0f)
                    continue;
                const glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const glm::vec2 fromTip = centre - c.tip;
                EXPECT_LE(glm::dot(fromTip, c.forward), 1.0f) << "ahead of the tip: " << x << ", " << y;
                EXPECT_LE(std::abs(glm::dot(fromTip, side)), 5.2f) << "wider than 9 pixels: " << x << ", " << y;
                area += covered;
                sum += covered * fromTip;
            }
        }
        // 12 pixels long and 9 wide; its centroid lies two thirds of the length behind the tip
        EXPECT_NEAR(area, 54.0f, 3.0f);
        const glm::vec2 centroid = sum / area;
        EXPECT_NEAR(glm::dot(centroid, c.forward), -8.0f, 0.6f);
        EXPECT_NEAR(glm::dot(centroid, side), 0.0f, 0.6f);
    }
};

TEST_P(ArcEndArrowhead, HasItsTipAtTheEndAndPointsTheWayTheArcRuns)
{
    const ArrowCase& c = GetParam();
    for (const bool startsHollowedLater : {false, true}) {
        SCOPED_TRACE(startsHollowedLater ? "a scene of files' marks" : "the one arc's marks");
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // the start far off in a corner, out of the way
        expectArrowhead(c, coverage(c.mvp, ArcEnds{c.end + glm::vec3(-100, -100, 0), c.end, c.tangent},
                                    startsHollowedLater));
    }
}

INSTANTIATE_TEST_SUITE_P(Tangents, ArcEndArrowhead, ::testing::ValuesIn(arrowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A helix's arrowhead sits at its raised end and points the way it climbs there: a turn about a
// normal up the screen, rising 8, drawn from the start, out of view below, to the end at the
// centre.
class HelixEndMark : public ArcEndArrowhead {};

TEST_F(HelixEndMark, SitsAtTheRaisedEndPointingUpTheClimb)
{
    const glm::dvec3 end(farAwayAt(64, 48));
    const CircleArc helix(end - glm::dvec3(1, 8, 0), {1, 0, 0}, {0, 1, 0}, 1.0, 360.0);
    const std::optional<ArcEnds> ends = arcEnds(helix, glm::dvec3(0.0), 8.0);
    ASSERT_TRUE(ends.has_value());
    const std::vector<float> red = coverage(farAway(), ends);
    float onGpu[12];
    glGetNamedBufferSubData(marks.vbo, 0, sizeof onGpu, onGpu);
    EXPECT_NEAR(onGpu[1], end.y - 8.0, 1e-5) << "the start at the bottom of the climb";
    EXPECT_NEAR(onGpu[7], end.y, 1e-5) << "the end at its top";
    EXPECT_GT(onGpu[10], 0.0f) << "the tangent climbs";
    expectArrowhead({"helix", farAway(), glm::vec3(end), {}, {64.5f, 48.5f}, {0, 1}}, red);
}

TEST_F(ArcEndMarksGL, TangentStraightAtTheEyeDrawsNoArrowhead)
{
    const glm::vec3 end(1.0f, 0.5f, -5.0f);
    const std::vector<float> red =
        coverage(perspective(), ArcEnds{end + glm::vec3(0, 0, -200), end, -glm::normalize(end)});
    float area = 0.0f;
    for (const float covered : red)
        area += covered;
    EXPECT_EQ(area, 0.0f);
}

TEST_F(ArcEndMarksGL, NoEndsDrawNothingAfterSome)
{
    coverage(farAway(), ArcEnds{farAwayAt(64, 48), farAwayAt(30, 30), {1, 0, 0}});
    const GLuint vao = marks.vao;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const std::vector<float> red = coverage(farAway(), std::nullopt);
    EXPECT_EQ(marks.vao, vao) << "the vertex array is kept";
    EXPECT_EQ(marks.vertexCount, 2u) << "an arc without ends keeps its two places";
    for (const float covered : red)
        ASSERT_EQ(covered, 0.0f);
}

} // namespace
