#include "render/GridDrawable.h"

namespace {
constexpr glm::vec3 kGridColor(0.85f, 0.85f, 0.85f);
} // namespace

void GridDrawable::draw(const GridPlacement& placement, int width, int height) const
{
    if (!lines.usable())
        return;
    const GLboolean blend = glIsEnabled(GL_BLEND);
    const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
    GLboolean depthMask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    glEnable(GL_BLEND);
    // the picture's alpha stays as the clear left it: a saved picture is not see-through
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    const ShaderProgram& program = lines.use();
    program.setMat4("mvp", placement.mvp);
    program.setVec3("centre", placement.centre);
    program.setVec3("xAxis", placement.xAxis);
    program.setVec3("yAxis", placement.yAxis);
    glUniform1f(program.getUniformLocation("spacing"), placement.spacing);
    glUniform1f(program.getUniformLocation("extent"), static_cast<float>(kExtentSteps));
    program.setVec2("majorPhase", placement.majorPhase);
    program.setVec2("screenSize", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
    program.setVec3("color", kGridColor);
    // two ends a piece, kPieces pieces a line, 2 x kExtentSteps + 1 lines across each axis
    lines.draw(GL_LINES, 2 * kPieces * 2 * (2 * kExtentSteps + 1));
    glDepthMask(depthMask);
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    if (!blend)
        glDisable(GL_BLEND);
}
