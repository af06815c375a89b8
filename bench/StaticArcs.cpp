// The plain way to draw many arcs, measured beside arcview at scale: read the JSON file, cut
// every arc into one segment a degree, put all of them in one static vertex buffer and draw it
// with one call each frame, orbiting as arcview's benchmark drive does and printing the same line.
//     static_arcs FILE FRAMES
#include "app/BenchDrive.h"
#include "camera/Camera.h"
#include "camera/ClipPlanes.h"
#include "camera/Framing.h"
#include "render/Gl.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Scene {
    std::vector<glm::vec3> vertices; // segment after segment, two ends each, from center
    glm::dvec3 center{0.0};
    double radius = 0.0;
    std::size_t arcs = 0;
};

glm::dvec3 vectorOf(const nlohmann::json& value)
{
    return {value[0].get<double>(), value[1].get<double>(), value[2].get<double>()};
}

// One segment a whole degree of sweep (at least one), from origin, two ends each.
void appendSegments(const nlohmann::json& arc, const glm::dvec3& origin, std::vector<glm::vec3>& vertices)
{
    const glm::dvec3 center = vectorOf(arc["center"]);
    const glm::dvec3 normal = glm::normalize(vectorOf(arc["normal"]));
    const glm::dvec3 u = glm::normalize(vectorOf(arc["startDirection"]));
    const glm::dvec3 v = glm::cross(normal, u);
    const double radius = arc["radius"].get<double>();
    const double sweepDegrees = arc["sweepDegrees"].get<double>();
    const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(sweepDegrees))));
    auto point = [&](int i) {
        const double t = glm::radians(sweepDegrees) * i / segments;
        return glm::vec3(center - origin + radius * (std::cos(t) * u + std::sin(t) * v));
    };
    for (int i = 0; i < segments; ++i) {
        vertices.push_back(point(i));
        vertices.push_back(point(i + 1));
    }
}

// The sphere about every arc's whole circle.
void bound(const nlohmann::json& arcs, Scene& scene)
{
    glm::dvec3 lo(INFINITY), hi(-INFINITY);
    for (const nlohmann::json& arc : arcs) {
        const glm::dvec3 center = vectorOf(arc["center"]);
        const double radius = std::abs(arc["radius"].get<double>());
        lo = glm::min(lo, center - radius);
        hi = glm::max(hi, center + radius);
    }
    scene.center = (lo + hi) / 2.0;
    scene.radius = glm::length(hi - lo) / 2.0;
}

Scene readScene(const char* path)
{
    std::ifstream file(path);
    const nlohmann::json document = nlohmann::json::parse(file);
    const nlohmann::json& arcs = document["arcs"];
    Scene scene;
    scene.arcs = arcs.size();
    bound(arcs, scene);
    for (const nlohmann::json& arc : arcs)
        appendSegments(arc, scene.center, scene.vertices);
    return scene;
}

GLuint compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The GL objects of the drawing, each deleted by the one owner.
class LineBuffer {
public:
    explicit LineBuffer(const std::vector<glm::vec3>& vertices)
        : count(static_cast<GLsizei>(vertices.size()))
    {
        glCreateBuffers(1, &buffer);
        glNamedBufferStorage(buffer, static_cast<GLsizeiptr>(vertices.size() * sizeof(glm::vec3)),
                             vertices.data(), 0);
        glCreateVertexArrays(1, &vao);
        glVertexArrayVertexBuffer(vao, 0, buffer, 0, sizeof(glm::vec3));
        glEnableVertexArrayAttrib(vao, 0);
        glVertexArrayAttribFormat(vao, 0, 3, GL_FLOAT, GL_FALSE, 0);
        glVertexArrayAttribBinding(vao, 0, 0);
        const GLuint vertex = compile(GL_VERTEX_SHADER, "#version 450 core\n"
                                                        "layout(location = 0) in vec3 position;\n"
                                                        "uniform mat4 mvp;\n"
                                                        "void main() { gl_Position = mvp * vec4(position, 1.0); }\n");
        const GLuint fragment = compile(GL_FRAGMENT_SHADER, "#version 450 core\n"
                                                            "out vec4 colour;\n"
                                                            "void main() { colour = vec4(1.0, 0.8, 0.2, 1.0); }\n");
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        mvpLocation = glGetUniformLocation(program, "mvp");
    }
    LineBuffer(const LineBuffer&) = delete;
    LineBuffer& operator=(const LineBuffer&) = delete;
    ~LineBuffer()
    {
        glDeleteProgram(program);
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &buffer);
    }

    void draw(const glm::mat4& mvp) const
    {
        glUseProgram(program);
        glProgramUniformMatrix4fv(program, mvpLocation, 1, GL_FALSE, glm::value_ptr(mvp));
        glBindVertexArray(vao);
        glDrawArrays(GL_LINES, 0, count);
    }

private:
    GLuint buffer = 0;
    GLuint vao = 0;
    GLuint program = 0;
    GLint mvpLocation = -1;
    GLsizei count = 0;
};

glm::mat4 mvpOf(const Camera& camera, const Scene& scene)
{
    const ClipPlanes planes = clipPlanesFor(glm::length(camera.pivot - camera.position),
                                            glm::length(scene.center - camera.position) + scene.radius);
    const glm::dmat4 projection = glm::perspective(glm::radians(camera.getFov()), double(kWidth) / kHeight,
                                                   planes.nearPlane, planes.farPlane);
    return glm::mat4(projection * camera.getViewMatrix() * glm::translate(glm::dmat4(1.0), scene.center));
}

double millisecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Draws until frames frames of the orbit are timed; the first one shows the scene unturned.
OrbitTimings orbit(GLFWwindow* window, const LineBuffer& lines, const Scene& scene, int frames)
{
    const double distance = framingDistance(scene.radius, 45.0, double(kWidth) / kHeight);
    Camera camera(scene.center + glm::dvec3(0.0, 0.0, distance), scene.center, glm::dvec3(0.0, 1.0, 0.0));
    OrbitTimings timings;
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; frame <= frames && !glfwWindowShouldClose(window); ++frame) {
        const auto now = std::chrono::steady_clock::now();
        if (frame == 1)
            timings.firstFrameMs = millisecondsSinceProcessStart();
        else if (frame > 1)
            timings.frameMs.push_back(millisecondsBetween(last, now));
        last = now;
        if (frame > 0)
            camera.handleMouseMove(kWidth, kHeight, orbitStepCursorUnits(kWidth), 0.0, CameraNavMode::Orbit);
        glfwPollEvents();
        glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        lines.draw(mvpOf(camera, scene));
        glfwSwapBuffers(window);
    }
    // the last frame's end
    timings.frameMs.push_back(millisecondsBetween(last, std::chrono::steady_clock::now()));
    return timings;
}

void errorCallback(int error, const char* description)
{
    std::fprintf(stderr, "GLFW Error %d: %s\n", error, description);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: static_arcs FILE FRAMES\n");
        return 2;
    }
    const int frames = std::atoi(argv[2]);
    glfwSetErrorCallback(errorCallback);
    if (!glfwInit())
        return 1;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 5);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_SAMPLES, 4);
    GLFWwindow* window = glfwCreateWindow(kWidth, kHeight, "static arcs", nullptr, nullptr);
    if (window == nullptr) {
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    if (gladLoadGL(glfwGetProcAddress) == 0) {
        glfwDestroyWindow(window);
        glfwTerminate();
        return 1;
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_MULTISAMPLE);
    int status = 0;
    {
        Scene scene = readScene(argv[1]);
        const LineBuffer lines(scene.vertices);
        // a buffer larger than the driver takes is refused quietly, and would draw nothing
        if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
            std::fprintf(stderr, "static_arcs: GL error 0x%x uploading %zu vertices\n", error,
                         scene.vertices.size());
            status = 1;
        } else {
            // the GPU holds the segments now
            scene.vertices = {};
            const OrbitTimings timings = orbit(window, lines, scene, frames);
            std::fputs(orbitTimingsJson("static", scene.arcs, timings).c_str(), stdout);
        }
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    return status;
}
