// Arcs whose lines are made from their records come out as their tessellation, drawn segment by
// segment on the CPU, does; one arc replaced or drawn alone touches no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "GlContext.h"
#include "support/GlmExpect.h"
#include "support/RandomArcs.h"
#include "camera/Camera.h"
#include "geometry/ArcTessellation.h"
#include "geometry/Helix.h"
#include "render/ArcBuffer.h"
#include "render/ArcDetail.h"
#include "render/ArcDetailPass.h"
#include "render/ArcLines.h"
#include "render/LineDrawable.h"
#include "render/ShaderProgram.h"
#include "scene/SceneProjection.h"

namespace {

std::vector<Line> boxLines(const CircleArc& arc)
{
    const auto c = arc.getBoundingBox();
    return {Line(c[0], c[1]), Line(c[1], c[2]), Line(c[2], c[3]), Line(c[3], c[0])};
}

const ArcLinePasses kPasses{{{GL_COMPUTE_SHADER, "shaders/curve_starts.comp"}},
                            {{GL_COMPUTE_SHADER, "shaders/curve_lines.comp"}, {GL_COMPUTE_SHADER, "shaders/degrees.glsl"}},
                            {{GL_COMPUTE_SHADER, "shaders/box_lines.comp"}}};

// The arcs' records and commands with the lines made from them.
struct GpuArcs {
    ArcBuffer buffer;
    ArcLines lines{kPasses};

    void upload(const std::vector<CircleArc>& arcs, const glm::dvec3& origin,
                const std::optional<glm::vec3>& colour = std::nullopt)
    {
        std::vector<ArcRecord> records;
        std::vector<DrawCommand> commands;
        for (const CircleArc& arc : arcs) {
            records.push_back(arcRecord(arc, origin, colour));
            commands.push_back(arcCommand(arc, static_cast<std::uint32_t>(commands.size())));
        }
        buffer.upload(records, commands);
        lines.makeBoxes(buffer, 0, arcs.size());
        lines.makeCurves(buffer);
    }

    void replace(std::size_t i, const CircleArc& arc, const glm::dvec3& origin)
    {
        buffer.update(i, {arcRecord(arc, origin, std::nullopt)}, {arcCommand(arc, static_cast<std::uint32_t>(i))});
        lines.makeBoxes(buffer, i, 1);
        lines.makeCurves(buffer);
    }
};

class ArcLinesGL : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    }

    // Looking down -Z at center from distance, the vertices relative to origin.
    static glm::mat4 mvp(const glm::dvec3& center, double distance, const glm::dvec3& origin)
    {
        const Camera camera(center + glm::dvec3(0, 0, distance), center, {0, 1, 0});
        return sceneMvp(camera, kWidth, kHeight, {center, distance / 2}, origin);
    }

    void clear() const { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); }

    // The curves (green) and rectangles (blue) of the arcs.
    std::vector<unsigned char> drawLines(const GpuArcs& arcs, const glm::mat4& transform)
    {
        clear();
        use(curveProgram, transform, {0, 1, 0});
        curveProgram.setBool("ownColours", true);
        arcs.lines.drawCurves();
        use(lineProgram, transform, {0, 0, 1});
        arcs.lines.drawBoxes();
        return readPixels();
    }

    // The same arcs tessellated on the CPU, with their rectangles' corners.
    std::vector<unsigned char> drawTessellated(const std::vector<CircleArc>& arcs, const glm::mat4& transform,
                                               const glm::dvec3& origin)
    {
        clear();
        std::vector<Line> curves, boxes;
        for (const CircleArc& arc : arcs) {
            const std::vector<Line> segments = tessellateArc(arc);
            curves.insert(curves.end(), segments.begin(), segments.end());
            const std::vector<Line> box = boxLines(arc);
            boxes.insert(boxes.end(), box.begin(), box.end());
        }
        LineDrawable curveLines, boxOutlines;
        curveLines.update(curves, origin);
        boxOutlines.update(boxes, origin);
        use(lineProgram, transform, {0, 1, 0});
        curveLines.draw();
        lineProgram.setVec3("color", {0, 0, 1});
        boxOutlines.draw();
        return readPixels();
    }

    static void use(const ShaderProgram& program, const glm::mat4& transform, const glm::vec3& colour)
    {
        program.use();
        program.setMat4("mvp", transform);
        program.setVec3("color", colour);
    }

    static std::size_t lit(const std::vector<unsigned char>& pixels)
    {
        return static_cast<std::size_t>(std::count_if(pixels.begin(), pixels.end(), [](unsigned char c) { return c > 0; }));
    }

    static std::size_t differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
    {
        std::size_t count = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            count += a[i] != b[i];
        return count;
    }

    const ShaderProgram curveProgram{{GL_VERTEX_SHADER, "shaders/curve.vert"}, {GL_FRAGMENT_SHADER, "shaders/arc.frag"}};
    const ShaderProgram lineProgram{{GL_VERTEX_SHADER, "shaders/line.vert"},
                                    {GL_FRAGMENT_SHADER, "shaders/line.frag"}};
};

struct SceneCase {
    const char* name;
    glm::dvec3 center;
    std::vector<CircleArc> arcs;
};

// arcs relative to the centre of the view
std::vector<CircleArc> about(const glm::dvec3& c, std::vector<CircleArc> arcs)
{
    for (CircleArc& arc : arcs)
        arc.center += c;
    return arcs;
}

// more arcs than the passes run in one group, the last group part full
std::vector<CircleArc> smallRandomArcs(int count)
{
    RandomArcs random(3);
    std::vector<CircleArc> arcs;
    for (int i = 0; i < count; ++i) {
        arcs.push_back(random.next({3.5, 2.5, 1}));
        arcs.back().radius *= 0.08;
    }
    return arcs;
}

const glm::dvec3 kTilted = glm::normalize(glm::dvec3(0.3, -0.4, 1.0));
const SceneCase sceneCases[] = {
    {"circleAndQuarters", {0, 0, 0},
     {CircleArc({-1.5, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1.2, 360.0), CircleArc({1.5, 0.5, 0}, {0, 1, 0}, {0, 0, 1}, 1.0, -90.0),
      CircleArc({1.0, -1.0, 0}, {1, 0, 0}, {0, 0, 1}, 0.8, 200.0)}},
    {"tiltedNegativeRadiusAndTinySweep", {0, 0, 0},
     {CircleArc({0, 0, 0}, glm::normalize(glm::cross(kTilted, {1, 0, 0})), kTilted, -1.7, 130.0),
      CircleArc({-2, 1, 0}, {0, -1, 0}, {0, 0, 1}, 0.9, 0.5), CircleArc({2, 1, 0}, {1, 0, 0}, {0, 0, 1}, 0.9, 725.0)}},
    {"atSurveyCoordinates", {500000.0, 4000000.0, 12.5},
     about({500000.0, 4000000.0, 12.5}, {CircleArc({0, 0, 0}, {0.6, 0.8, 0}, {0, 0, 1}, 2.0, 290.0),
                                          CircleArc({1, 1, 0}, {1, 0, 0}, {0, 0, 1}, 0.5, 45.0)})},
    {"moreArcsThanAComputeGroup", {0, 0, 0}, smallRandomArcs(2500)},
};

void PrintTo(const SceneCase& scene, std::ostream* os) { *os << scene.name; }

class ArcLinesScene : public ArcLinesGL, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(ArcLinesScene, DrawsWhatTheTessellationDraws)
{
    const SceneCase& scene = GetParam();
    const glm::mat4 transform = mvp(scene.center, 8.0, scene.center);
    GpuArcs arcs;
    arcs.upload(scene.arcs, scene.center);
    const std::vector<unsigned char> drawn = drawLines(arcs, transform);
    const std::vector<unsigned char> expected = drawTessellated(scene.arcs, transform, scene.center);
    ASSERT_GT(lit(expected), 200u) << "the arcs are in view";
    // the shaders' points differ from the CPU's by float rounding: a sample may fall the other
    // way on a pixel's edge, nowhere more
    EXPECT_LE(differing(drawn, expected), lit(expected) / 50);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ArcLinesScene, ::testing::ValuesIn(sceneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArcLinesGL, ReplacingOneArcLeavesTheOthersAndDrawingOneDrawsItAlone)
{
    const CircleArc left({-1.5, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1.0, 270.0);
    const CircleArc right({1.5, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1.0, 90.0);
    const CircleArc rightEdited({1.5, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.7, 300.0);
    const glm::mat4 transform = mvp({0, 0, 0}, 8.0, {0, 0, 0});
    GpuArcs edited;
    edited.upload({left, right}, {0, 0, 0});
    edited.replace(1, rightEdited, {0, 0, 0});
    GpuArcs fresh;
    fresh.upload({left, rightEdited}, {0, 0, 0});
    EXPECT_EQ(drawLines(edited, transform), drawLines(fresh, transform));

    GpuArcs only;
    only.upload({rightEdited}, {0, 0, 0});
    const auto drawOne = [&](const std::function<void()>& curve, const std::function<void()>& box) {
        clear();
        use(curveProgram, transform, {0, 1, 0});
        curveProgram.setBool("ownColours", false);
        curve();
        use(lineProgram, transform, {0, 0, 1});
        box();
        return readPixels();
    };
    EXPECT_EQ(drawOne([&] { edited.lines.drawCurve(1); }, [&] { edited.lines.drawBox(1); }),
              drawOne([&] { only.lines.drawCurves(); }, [&] { only.lines.drawBoxes(); }));
}

// A helix's curve, made on the GPU from its record and its rise, climbs from its start to its
// real end through every turn, each vertex on the helix; a flat arc beside it, even one that
// laps, stays in its plane.
struct HelixCurveCase {
    const char* name;
    CircleArc arc;
    double rise;
};

void PrintTo(const HelixCurveCase& c, std::ostream* os) { *os << c.name; }

const HelixCurveCase helixCurveCases[] = {
    {"twoTurnsUp", CircleArc({1, 2, 3}, {1, 0, 0}, {0, 0, 1}, 2.0, 720.0), 5.0},
    {"clockwiseDownATiltedNormal", CircleArc({-3, 0, 1}, glm::normalize(glm::cross(kTilted, {1, 0, 0})), kTilted, 1.5, -300.0), -2.0},
    {"flatLap", CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1.0, 725.0), 0.0},
};

class HelixCurveGL : public ArcLinesGL, public ::testing::WithParamInterface<HelixCurveCase> {};

TEST_P(HelixCurveGL, ClimbsFromItsStartToItsEnd)
{
    const HelixCurveCase& c = GetParam();
    // a flat arc first, so that the helix's rise is read from its own place
    const CircleArc beside({9, 9, 0}, {0, 1, 0}, {0, 0, 1}, 1.0, 90.0);
    const glm::dvec3 origin(0.5, -0.5, 1.0);
    ArcBuffer buffer;
    buffer.upload({arcRecord(beside, origin, std::nullopt), arcRecord(c.arc, origin, std::nullopt, c.rise)},
                  {arcCommand(beside, 0), arcCommand(c.arc, 1, c.rise)});
    buffer.holdRises({0.0, c.rise});
    ArcLines lines(kPasses);
    lines.makeCurves(buffer);

    std::array<std::uint32_t, 4> command{};
    glGetNamedBufferSubData(lines.lineCommands(), sizeof(command), sizeof(command), command.data());
    ASSERT_EQ(command[0], 2u * static_cast<std::uint32_t>(helixSegmentCount(c.arc, c.rise)));
    struct CurveVertex {
        float x, y, z;
        std::uint32_t colour;
    };
    std::vector<CurveVertex> vertices(command[0]);
    glGetNamedBufferSubData(lines.curveVertexBuffer(), static_cast<GLintptr>(command[2] * sizeof(CurveVertex)),
                            static_cast<GLsizeiptr>(vertices.size() * sizeof(CurveVertex)), vertices.data());
    const auto at = [&](std::size_t i) { return glm::dvec3(vertices[i].x, vertices[i].y, vertices[i].z) + origin; };
    const auto height = [&](const glm::dvec3& p) { return glm::dot(p - c.arc.center, c.arc.normal); };
    constexpr double kFloat = 2e-5; // a float's rounding of coordinates of a few units
    expectNear(at(0), c.arc.getStartPoint(), kFloat);
    // a flat arc past a turn only laps: it ends where it began
    expectNear(at(vertices.size() - 1), helixPoint(c.arc, c.rise, drawnSweepOf(c.arc, c.rise)), kFloat);
    double previous = 0.0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::dvec3 p = at(i);
        const double h = height(p);
        // always on towards the end's height, never back
        EXPECT_GE((h - previous) * (c.rise < 0 ? -1.0 : 1.0), -kFloat) << i;
        previous = h;
        // on the helix: the point of the angle its height gives
        if (c.rise != 0.0)
            expectNear(p, helixPoint(c.arc, c.rise, h / c.rise * c.arc.sweepAngle), 1e-4);
        else
            EXPECT_NEAR(h, 0.0, kFloat) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Helices, HelixCurveGL, ::testing::ValuesIn(helixCurveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArcLinesGL, AnArcOfItsOwnColourIsDrawnInItUnlessTheProgramSaysNot)
{
    const CircleArc arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2.0, 360.0);
    GpuArcs arcs;
    arcs.upload({arc}, {0, 0, 0}, glm::vec3(1.0f, 0.0f, 1.0f));
    const auto colours = [&](bool own) {
        clear();
        use(curveProgram, mvp({0, 0, 0}, 8.0, {0, 0, 0}), {0, 1, 0});
        curveProgram.setBool("ownColours", own);
        arcs.lines.drawCurves();
        const std::vector<unsigned char> pixels = readPixels();
        std::size_t magenta = 0, green = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 3) {
            magenta += pixels[i] > 0 && pixels[i + 1] == 0 && pixels[i + 2] > 0;
            green += pixels[i] == 0 && pixels[i + 1] > 0 && pixels[i + 2] == 0;
        }
        return std::make_pair(magenta, green);
    };
    const auto [ownMagenta, ownGreen] = colours(true);
    EXPECT_GT(ownMagenta, 100u);
    EXPECT_EQ(ownGreen, 0u);
    const auto [plainMagenta, plainGreen] = colours(false);
    EXPECT_EQ(plainMagenta, 0u);
    EXPECT_GT(plainGreen, 100u);
}

// The lit pixels of a farther than reach pixels (either way along a row or column) from every
// lit pixel of b. The border is left out: there a chord may stand inside the view where its
// curve has just left it.
int litFartherThan(int reach, const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int width,
                   int height)
{
    const auto litAt = [&](const std::vector<unsigned char>& p, int x, int y) {
        if (x < 0 || x >= width || y < 0 || y >= height)
            return false;
        const std::size_t i = static_cast<std::size_t>((y * width + x) * 3);
        return p[i] > 0 || p[i + 1] > 0 || p[i + 2] > 0;
    };
    int far = 0;
    for (int y = reach; y + reach < height; ++y) {
        for (int x = reach; x + reach < width; ++x) {
            if (!litAt(a, x, y))
                continue;
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy)
                for (int dx = -reach; dx <= reach && !near; ++dx)
                    near = litAt(b, x + dx, y + dy);
            far += !near;
        }
    }
    return far;
}

// Drawn with the segments their size on screen needs, random arcs come out within a pixel of
// the same arcs drawn to a bound of a fiftieth of a pixel, either way round, but for a few
// pixels: lines are rasterized a pixel at a time, and the finer drawing's shortest segments
// light none at all. (Finer still, the
// segments would be shorter than a pixel, and lines that short light no pixel at all.)
TEST_F(ArcLinesGL, ArcsDrawnInScreenDetailStayWithinAPixelOfTheirCurves)
{
    RandomArcs random(11);
    std::vector<CircleArc> arcs;
    for (int i = 0; i < 40; ++i)
        arcs.push_back(random.next({8, 6, 4}));
    const glm::mat4 transform = mvp({0, 0, 0}, 16.0, {0, 0, 0});
    const Camera camera(glm::dvec3(0, 0, 16.0), glm::dvec3(0), {0, 1, 0});
    const DetailView view{sceneViewProjection(camera, kWidth, kHeight, {{0, 0, 0}, 8.0}), kWidth, kHeight};
    GpuArcs gpu;
    gpu.upload(arcs, {0, 0, 0});
    std::vector<ArcSphere> spheres;
    for (const CircleArc& arc : arcs)
        spheres.push_back(sphereOf(arc, glm::dvec3(0.0)));
    const auto curves = [&](double maxErrorPixels) {
        std::vector<DrawCommand> commands = gpu.buffer.readCommands();
        chooseScreenSegments(spheres, detailMeasures(view, maxErrorPixels), commands);
        gpu.buffer.updateCommands(commands);
        gpu.lines.makeCurves(gpu.buffer);
        clear();
        use(curveProgram, transform, {0, 1, 0});
        curveProgram.setBool("ownColours", false);
        gpu.lines.drawCurves();
        return readPixels();
    };
    const std::vector<unsigned char> adaptive = curves(0.5);
    const std::vector<unsigned char> fine = curves(0.02);
    ASSERT_GT(lit(fine), 300u) << "the arcs are in view";
    for (const auto& [a, b] : {std::pair(&adaptive, &fine), std::pair(&fine, &adaptive)})
        EXPECT_LE(litFartherThan(1, *a, *b, kWidth, kHeight), static_cast<int>(lit(fine) / 100));
}

// The pass on the GPU writes the counts the CPU's rule gives, into the commands the draws read.
TEST_F(ArcLinesGL, TheDetailPassCountsAsTheRuleDoes)
{
    RandomArcs random(5);
    std::vector<CircleArc> arcs;
    for (int i = 0; i < 2000; ++i) {
        arcs.push_back(random.next({60, 60, 60}));
        // some sweeps of nothing or past a turn, and a few arcs about the eye
        arcs.back().sweepAngle = i % 50 == 0 ? 0.0 : 400.0 * random.unit();
        if (i % 97 == 0)
            arcs.back().radius = 80.0;
    }
    const glm::dvec3 origin(3, -2, 1);
    std::vector<ArcSphere> spheres;
    for (const CircleArc& arc : arcs)
        spheres.push_back(sphereOf(arc, origin));
    const Camera camera(glm::dvec3(10, 5, 40), glm::dvec3(0), {0, 1, 0});
    const DetailView view{sceneViewProjection(camera, 1280, 720, {{0, 0, 0}, 110.0}) *
                              glm::translate(glm::dmat4(1.0), origin),
                          1280, 720};
    GpuArcs gpu;
    gpu.upload(arcs, origin);
    ArcBuffer& buffer = gpu.buffer;
    ArcDetailPass pass({{GL_COMPUTE_SHADER, "shaders/detail.comp"}});
    ASSERT_TRUE(pass.usable());
    pass.upload(spheres);
    pass.run(detailMeasures(view, 0.5), buffer.commands);
    std::vector<DrawCommand> onGpu(arcs.size());
    glGetNamedBufferSubData(buffer.commands, 0, static_cast<GLsizeiptr>(onGpu.size() * sizeof(DrawCommand)),
                            onGpu.data());
    std::vector<DrawCommand> onCpu = onGpu;
    chooseScreenSegments(spheres, detailMeasures(view, 0.5), onCpu);
    int equal = 0, drawn = 0;
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        // a square root or a division may round the other way on the GPU, and the count with it
        EXPECT_LE(std::abs(int(onGpu[i].count) - int(onCpu[i].count)), 1) << "arc " << i;
        EXPECT_EQ(onGpu[i].baseInstance, i) << "the rest of the command is left alone";
        equal += onGpu[i].count == onCpu[i].count;
        drawn += onCpu[i].count > 0;
    }
    EXPECT_GE(equal, 1990);
    EXPECT_GT(drawn, 200);
    EXPECT_LT(drawn, 1900) << "some are out of view";
}

// Counts of points a draw command may hold: more arcs than a group of the passes, most drawn,
// some not, the last group part full.
std::vector<std::uint32_t> manyCounts(std::size_t count)
{
    std::vector<std::uint32_t> points;
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        const std::uint32_t n = (state >> 16) % 40;
        points.push_back(n == 1 ? 0 : n);
    }
    return points;
}

struct StartsCase {
    const char* name;
    std::vector<std::uint32_t> points;
    std::uint32_t maxSegments;
};
const StartsCase startsCases[] = {
    {"mixed", {5, 0, 2, 361}, 1000},
    {"noArcs", {}, 1000},
    {"nothingDrawn", {0, 0, 0}, 1000},
    {"exactlyTheBound", {51, 51}, 100},
    {"sharedOutPastTheBound", {1001, 101, 2, 0, 11}, 100},
    {"moreArcsThanAGroup", manyCounts(2500), kMaxCurveSegments},
    {"sharedOutAcrossGroups", manyCounts(3000), 5000},
};

void PrintTo(const StartsCase& row, std::ostream* os) { *os << row.name; }

class CurveStartsGL : public ArcLinesGL, public ::testing::WithParamInterface<StartsCase> {
protected:
    static std::vector<DrawCommand> commandsOf(const std::vector<std::uint32_t>& points)
    {
        std::vector<DrawCommand> commands;
        for (std::uint32_t n : points)
            commands.push_back({n, 1, 0, static_cast<std::uint32_t>(commands.size())});
        return commands;
    }

    // The draws' commands that the rule gives: one an arc, then the one for every curve.
    using Words = std::vector<std::array<std::uint32_t, 4>>;

    static Words expectedLines(const std::vector<DrawCommand>& commands, std::uint32_t maxSegments)
    {
        const std::vector<std::uint32_t> starts = segmentStarts(commands, maxSegments);
        Words lines;
        for (std::size_t i = 0; i + 1 < starts.size(); ++i)
            lines.push_back({2 * (starts[i + 1] - starts[i]), 1, 2 * starts[i], 0});
        lines.push_back({2 * starts.back(), 1, 0, 0});
        return lines;
    }

    static Words linesOnGpu(const ArcLines& lines, std::size_t arcs)
    {
        Words read(arcs + 1);
        glGetNamedBufferSubData(lines.lineCommands(), 0, static_cast<GLsizeiptr>(read.size() * sizeof(read[0])),
                                read.data());
        return read;
    }

    static void upload(ArcBuffer& buffer, const std::vector<DrawCommand>& commands)
    {
        buffer.upload(std::vector<ArcRecord>(commands.size(), ArcRecord{}), commands);
    }
};

// The pass on the GPU lays the curves end to end as segmentStarts does, each arc's share past
// the bound included, into the indirect commands the draws read.
TEST_P(CurveStartsGL, WritesTheCommandsTheRuleGives)
{
    const StartsCase& row = GetParam();
    const std::vector<DrawCommand> commands = commandsOf(row.points);
    ArcBuffer buffer;
    upload(buffer, commands);
    ArcLines lines(kPasses, row.maxSegments);
    lines.makeCurves(buffer);
    const Words expected = expectedLines(commands, row.maxSegments);
    const Words onGpu = linesOnGpu(lines, commands.size());
    ASSERT_EQ(onGpu.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(onGpu[i], expected[i]) << (i == commands.size() ? "every curve" : "arc " + std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(Counts, CurveStartsGL, ::testing::ValuesIn(startsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A change of view changes the counts, not the arcs: the commands go on in the same storage,
// which cannot have been given a new size, and only a new number of arcs makes another.
TEST_F(CurveStartsGL, AChangeOfViewKeepsTheCommandsBuffer)
{
    std::vector<DrawCommand> commands = commandsOf(manyCounts(1500));
    ArcBuffer buffer;
    upload(buffer, commands);
    ArcLines lines(kPasses);
    lines.makeCurves(buffer);
    const GLuint kept = lines.lineCommands();
    for (DrawCommand& command : commands)
        command.count = command.count > 0 ? command.count + 3 : 0;
    buffer.updateCommands(commands);
    lines.makeCurves(buffer);
    EXPECT_EQ(lines.lineCommands(), kept);
    GLint immutable = GL_FALSE, bytes = 0;
    glGetNamedBufferParameteriv(kept, GL_BUFFER_IMMUTABLE_STORAGE, &immutable);
    glGetNamedBufferParameteriv(kept, GL_BUFFER_SIZE, &bytes);
    EXPECT_EQ(immutable, GL_TRUE);
    EXPECT_EQ(bytes, static_cast<GLint>((commands.size() + 1) * sizeof(DrawCommand)));
    EXPECT_EQ(linesOnGpu(lines, commands.size()), expectedLines(commands, kMaxCurveSegments));

    commands.pop_back();
    upload(buffer, commands);
    lines.makeCurves(buffer);
    glGetNamedBufferParameteriv(lines.lineCommands(), GL_BUFFER_SIZE, &bytes);
    EXPECT_EQ(bytes, static_cast<GLint>((commands.size() + 1) * sizeof(DrawCommand)));
    EXPECT_EQ(linesOnGpu(lines, commands.size()), expectedLines(commands, kMaxCurveSegments));
}

} // namespace
