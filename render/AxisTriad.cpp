#include "render/AxisTriad.h"

#include "camera/AxisTriadLayout.h"

namespace {
constexpr glm::vec3 kAxisColors[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 0.8f, 0.0f}, {0.1f, 0.3f, 1.0f}};
constexpr float kHalfWidthPixels = 1.5f;
} // namespace

AxisTriad::AxisTriad(const std::vector<ShaderStage>& stages) : program(stages)
{
    glCreateVertexArrays(1, &vertexArray);
}

AxisTriad::~AxisTriad()
{
    if (vertexArray != 0)
        glDeleteVertexArrays(1, &vertexArray);
}

void AxisTriad::draw(const glm::dmat4& view, int width, int height) const
{
    if (!program.isLinked())
        return;
    const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
    GLboolean depthMask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    program.use();
    program.setVec2("screenSize", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
    program.setVec2("centre", glm::vec2(triadCentre(width)));
    glUniform1f(program.getUniformLocation("halfWidth"), kHalfWidthPixels);
    glBindVertexArray(vertexArray);
    for (const TriadAxis& axis : triadAxes(view, kTriadLengthPixels)) {
        program.setVec2("tip", glm::vec2(axis.tip));
        program.setVec3("color", kAxisColors[axis.axis]);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glBindVertexArray(0);
    glDepthMask(depthMask);
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
}
