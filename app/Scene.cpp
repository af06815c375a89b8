#include "app/Scene.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "app/Globals.h"
#include "geometry/CircleArc.h"
#include "geometry/Line.h"

namespace {
constexpr float kNearPlane = 0.1f;
constexpr float kFarPlane = 100.0f;
constexpr glm::vec3 kCentreColor(0.0f, 0.0f, 0.0f);
constexpr glm::vec3 kArcColor(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 kBoxColor(0.0f, 0.0f, 1.0f);
} // namespace

Scene::Scene()
    : pointProgram{{GL_VERTEX_SHADER, "shaders/point.vert"},
                   {GL_GEOMETRY_SHADER, "shaders/point.geom"},
                   {GL_FRAGMENT_SHADER, "shaders/point.frag"}},
      lineProgram{{GL_VERTEX_SHADER, "shaders/line.vert"}, {GL_FRAGMENT_SHADER, "shaders/line.frag"}}
{
}

void Scene::drawFrame(GLFWwindow* window)
{
    const float* background = appSettings.backgroundColor;
    glClearColor(background[0], background[1], background[2], background[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    camera.setDistance(appSettings.cameraDistance);
    const float a = glm::radians(appSettings.startAngle);
    const glm::vec3 start(std::cos(a), std::sin(a), 0.0f);
    const CircleArc circleArc(glm::vec3(0.0f), start, glm::vec3(0.0f, 0.0f, 1.0f),
                              appSettings.radius, appSettings.sweepAngle);

    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    // a minimised window has no framebuffer; keep the projection and point size finite
    if (width == 0 || height == 0) {
        width = 1;
        height = 1;
    }
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const glm::mat4 projection =
        glm::perspective(glm::radians(camera.getFov()), aspect, kNearPlane, kFarPlane);
    const glm::mat4 view = camera.getViewMatrix();
    const glm::mat4 model(1.0f);
    const glm::mat4 mvp = projection * view * model;

    circleArcDrawable.update(circleArc);
    const auto corners = circleArc.getBoundingBox();
    const std::vector<Line> bboxLines = {Line(corners[0], corners[1]), Line(corners[1], corners[2]),
                                         Line(corners[2], corners[3]), Line(corners[3], corners[0])};
    bboxDrawable.update(bboxLines);

    // a program that did not link has been reported; using it would only raise GL errors
    if (pointProgram.isLinked()) {
        pointProgram.use();
        pointProgram.setMat4("mvp", mvp);
        pointProgram.setVec2("screenSize", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
        pointProgram.setVec3("color", kCentreColor);
        circleArcDrawable.drawPoints();
    }
    if (lineProgram.isLinked()) {
        lineProgram.use();
        lineProgram.setMat4("mvp", mvp);
        lineProgram.setVec3("color", kArcColor);
        circleArcDrawable.drawLines();
        // mvp is shared by both
        lineProgram.setVec3("color", kBoxColor);
        bboxDrawable.draw();
    }
}
