// Micro-benchmarks of the per-frame work: the arc's math, the CPU side of a scene frame, and
// the upload on a real context.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "scene/SceneContent.h"
#include "scene/SceneProjection.h"
#include "camera/Camera.h"
#include "geometry/ArcTessellation.h"
#include "geometry/CircleArc.h"
#include "render/ArcBuffer.h"
#include "render/Gl.h"
#include "render/LineDrawable.h"
#include "render/VertexPacking.h"
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace {

CircleArc startupArc(double startAngle = 0.0)
{
    const double a = glm::radians(startAngle);
    return CircleArc(glm::dvec3(0.0), glm::dvec3(std::cos(a), std::sin(a), 0.0), glm::dvec3(0.0, 0.0, 1.0),
                     3.0, 360.0);
}

std::vector<Line> boxLines(const CircleArc& arc)
{
    const auto c = arc.getBoundingBox();
    return {Line(c[0], c[1]), Line(c[1], c[2]), Line(c[2], c[3]), Line(c[3], c[0])};
}

void tessellateFullCircle(benchmark::State& state)
{
    const CircleArc arc = startupArc();
    for (auto _ : state)
        benchmark::DoNotOptimize(tessellateArc(arc));
}
BENCHMARK(tessellateFullCircle);

// The floor under the tessellation: the sine and cosine of the 361 angles that a 360-segment
// circle needs (its segments share their ends).
void trigOfAFullCircle(benchmark::State& state)
{
    const double step = glm::radians(360.0) / 360.0;
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i <= 360; ++i) {
            const double angle = static_cast<double>(i) * step;
            sum += std::cos(angle) + std::sin(angle);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(trigOfAFullCircle);

void boundingBox(benchmark::State& state)
{
    const CircleArc arc = startupArc();
    for (auto _ : state)
        benchmark::DoNotOptimize(arc.getBoundingBox());
}
BENCHMARK(boundingBox);

// Everything a scene frame computes before it talks to GL when the arc changed, for the
// start-up arc.
void sceneFrameCpu(benchmark::State& state)
{
    double startAngle = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(startAngle);
        const CircleArc arc = startupArc(startAngle);
        benchmark::DoNotOptimize(packLineVertices(tessellateArc(arc), arc.center));
        benchmark::DoNotOptimize(packPointVertices({Point(arc.center)}, arc.center));
        benchmark::DoNotOptimize(packLineVertices(boxLines(arc), arc.center));
    }
}
BENCHMARK(sceneFrameCpu);

// The CPU side of a scene frame in which no setting changed, as Scene::drawFrame does it: the
// camera's distance, the check that the arc is unchanged, and the frame's matrix.
void sceneFrameCpuUnchanged(benchmark::State& state)
{
    Camera camera(kStartupCameraState.position, kStartupCameraState.pivot, kStartupCameraState.up);
    AppSettings settings;
    SceneContent content;
    content.update(settings);
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings);
        camera.setDistance(settings.cameraDistance);
        benchmark::DoNotOptimize(content.update(settings));
        benchmark::DoNotOptimize(sceneMvp(camera, 1280, 720, content.bounds(), content.origin()));
    }
}
BENCHMARK(sceneFrameCpuUnchanged);

// Both scene uploads on a real context, finished by the driver.
void sceneUpload(benchmark::State& state)
{
    if (!glfwInit()) {
        state.SkipWithError("no display");
        return;
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 5);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(64, 64, "upload", nullptr, nullptr);
    if (window == nullptr) {
        glfwTerminate();
        state.SkipWithError("no OpenGL 4.5 core context");
        return;
    }
    glfwMakeContextCurrent(window);
    gladLoadGL(glfwGetProcAddress);
    {
        ArcBuffer arcs;
        const CircleArc arc = startupArc();
        for (auto _ : state) {
            arcs.upload({arcRecord(arc, arc.center, std::nullopt)}, {arcCommand(arc, 0)});
            glFinish();
        }
    }
    glfwDestroyWindow(window);
    glfwTerminate();
}
BENCHMARK(sceneUpload);

} // namespace

BENCHMARK_MAIN();
