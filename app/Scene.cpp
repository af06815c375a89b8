#include "app/Scene.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "app/ArcFromSettings.h"
#include "app/Globals.h"
#include "camera/ClipPlanes.h"
#include "geometry/CircleArc.h"
#include "geometry/Line.h"
#include "render/StencilMark.h"

namespace {
constexpr glm::vec3 kCentreColor(0.0f, 0.0f, 0.0f);
constexpr glm::vec3 kArcColor(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 kBoxColor(0.0f, 0.0f, 1.0f);
// every corner of the rectangle lies within this many radii of the arc's centre
constexpr float kCornerReach = 1.4142136f;

// From the eye to the farthest point of the arc and its rectangle.
float sceneReach(const glm::vec3& eye, const CircleArc& arc)
{
    const float radius = arc.isFinite() ? std::abs(arc.radius) : 0.0f;
    return glm::length(arc.center - eye) + kCornerReach * radius;
}
} // namespace

Scene::Scene(const std::string& dataPrefix)
    : pointProgram{{GL_VERTEX_SHADER, dataPrefix + "shaders/point.vert"},
                   {GL_GEOMETRY_SHADER, dataPrefix + "shaders/point.geom"},
                   {GL_FRAGMENT_SHADER, dataPrefix + "shaders/point.frag"}},
      lineProgram{{GL_VERTEX_SHADER, dataPrefix + "shaders/line.vert"},
                  {GL_FRAGMENT_SHADER, dataPrefix + "shaders/line.frag"}}
{
}

void Scene::drawFrame(GLFWwindow* window)
{
    const float* background = appSettings.backgroundColor;
    glClearColor(background[0], background[1], background[2], background[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    camera.setDistance(appSettings.cameraDistance);
    const CircleArc circleArc = arcFromSettings(appSettings);

    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    // a minimised window has no framebuffer; keep the projection and point size finite
    if (width == 0 || height == 0) {
        width = 1;
        height = 1;
    }
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const ClipPlanes planes = clipPlanesFor(glm::length(camera.pivot - camera.position),
                                            sceneReach(camera.position, circleArc));
    const glm::mat4 projection =
        glm::perspective(glm::radians(camera.getFov()), aspect, planes.nearPlane, planes.farPlane);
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
        // where the arc touches its rectangle both lie at the same depth: the arc wins
        StencilMark arcOverBox;
        circleArcDrawable.drawLines();
        arcOverBox.holdMarked();
        // mvp is shared by both
        lineProgram.setVec3("color", kBoxColor);
        bboxDrawable.draw();
    }
}
