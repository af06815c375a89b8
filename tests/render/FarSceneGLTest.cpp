// An arc at survey coordinates is drawn as the same arc at the origin would be: its vertices go up
// relative to a local origin, and the projection takes that origin in double.
#include <gtest/gtest.h>

#include "GlContext.h"
#include "scene/SceneProjection.h"
#include "geometry/ArcTessellation.h"
#include "render/LineDrawable.h"
#include "render/ShaderProgram.h"

namespace {

class FarSceneGL : public GlTest {
protected:
    // The pixels of a radius-50 arc about center, seen from 120 units in front of it; vertices
    // relative to origin.
    std::vector<unsigned char> draw(const glm::dvec3& center, const glm::dvec3& origin)
    {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        const CircleArc arc(center, {0.6, 0.8, 0}, {0, 0, 1}, 50.0, 290.0);
        const Camera camera(center + glm::dvec3(0, 0, 120), center, {0, 1, 0});
        program.use();
        program.setMat4("mvp", sceneMvp(camera, kWidth, kHeight, {center, 75.0}, origin));
        program.setVec3("color", glm::vec3(0, 1, 0));
        LineDrawable lines;
        lines.update(tessellateArc(arc), origin);
        lines.draw();
        return readPixels();
    }

    const ShaderProgram program{{GL_VERTEX_SHADER, "shaders/line.vert"},
                                {GL_FRAGMENT_SHADER, "shaders/line.frag"}};
};

TEST_F(FarSceneGL, AnArcAtSurveyCoordinatesLooksAsItDoesAtTheOrigin)
{
    const glm::dvec3 survey(500000.0, 4000000.0, 0.0);
    const std::vector<unsigned char> atOrigin = draw({0, 0, 0}, {0, 0, 0});
    ASSERT_GT(std::count(atOrigin.begin(), atOrigin.end(), 255), 100) << "the arc is in view";
    EXPECT_EQ(draw(survey, survey), atOrigin);
    // measured from the world's origin, its floats are 0.25 apart: the same arc comes out jagged
    EXPECT_NE(draw(survey, {0, 0, 0}), atOrigin);
}

} // namespace
