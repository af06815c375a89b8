#include "render/AxisTriad.h"

#include "camera/AxisTriadLayout.h"

namespace {
constexpr glm::vec3 kAxisColors[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 0.8f, 0.0f}, {0.1f, 0.3f, 1.0f}};
constexpr float kHalfWidthPixels = 1.5f;
} // namespace

void AxisTriad::draw(const glm::dmat4& view, int width, int height) const
{
    if (!bars.usable())
        return;
    const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
    GLboolean depthMask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    const ShaderProgram& program = bars.use();
    program.setVec2("screenSize", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
    program.setVec2("centre", glm::vec2(triadCentre(width)));
    glUniform1f(program.getUniformLocation("halfWidth"), kHalfWidthPixels);
    for (const TriadAxis& axis : triadAxes(view, kTriadLengthPixels)) {
        program.setVec2("tip", glm::vec2(axis.tip));
        program.setVec3("color", kAxisColors[axis.axis]);
        bars.draw(GL_TRIANGLES, 6);
    }
    glDepthMask(depthMask);
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
}
