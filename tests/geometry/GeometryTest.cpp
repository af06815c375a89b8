#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "geometry/CircleArc.h"
#include "geometry/Line.h"
#include "geometry/Point.h"
#include "support/GlmExpect.h"

namespace {

TEST(Geometry, TypeTagsAnswerThroughTheBase)
{
    const Point point({1, 2, 3});
    const Line line({0, 0, 0}, {1, 0, 0});
    const CircleArc arc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 3.0f, 90.0f);
    const Geometry* family[] = {&point, &line, &arc};
    const int expected[] = {1, 2, 5};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<int>(family[i]->getType()), expected[i]);
}

TEST(Geometry, PointStartsAtSizeSixAndCopiesKeepIt)
{
    Point point({1, 2, 3});
    EXPECT_EQ(point.size, 6.0f);
    point.size = 9.0f;
    const Point copy = point;
    const Point moved = std::move(point);
    EXPECT_EQ(copy.size, 9.0f);
    EXPECT_EQ(moved.size, 9.0f);
}

TEST(Geometry, ArcNormalisesDirectionsAndKeepsRadiusAndSweep)
{
    const CircleArc arc({1, 1, 1}, {2, 0, 0}, {0, 0, 5}, -4.0f, 720.0f);
    EXPECT_EQ(arc.startDir, glm::dvec3(1, 0, 0));
    EXPECT_EQ(arc.normal, glm::dvec3(0, 0, 1));
    EXPECT_EQ(arc.radius, -4.0f);
    EXPECT_EQ(arc.sweepAngle, 720.0f);
}

TEST(Geometry, TransformPointDropsWithoutDividing)
{
    glm::dmat4 m(1.0f);
    m[0][3] = 1.0f; // last row no longer (0, 0, 0, 1)
    m[3][3] = 4.0f;
    EXPECT_EQ(transformPoint({2, 3, 4}, m), glm::dvec3(2, 3, 4));
    const glm::dmat4 moved = glm::translate(glm::dmat4(1.0f), {1, 2, 3});
    EXPECT_EQ(transformPoint({1, 1, 1}, moved), glm::dvec3(2, 3, 4));
}

TEST(Geometry, TransformNormalUsesTheInverseTranspose)
{
    // a shear that keeps the XY plane: the plane's normal must stay +Z
    glm::dmat4 shear(1.0f);
    shear[1][0] = 2.0f;
    expectNear(transformNormal({0, 0, 1}, shear), {0, 0, 1});
    // a squash along x tilts the normal of the plane x = y towards x
    const glm::dmat4 squash = glm::scale(glm::dmat4(1.0f), {0.5f, 1, 1});
    const glm::dvec3 n = transformNormal(glm::normalize(glm::dvec3(1, -1, 0)), squash);
    expectNear(n, glm::normalize(glm::dvec3(2, -1, 0)));
}

TEST(Geometry, IdentityLeavesPointsAndLinesAndArcs)
{
    Point point({1, 2, 3});
    Line line({1, 2, 3}, {4, 5, 6});
    CircleArc arc({1, 2, 3}, {1, 1, 0}, {0, 0, 1}, 3.0f, 90.0f);
    const CircleArc before = arc;
    const glm::dmat4 identity(1.0f);
    point.transform(identity);
    line.transform(identity);
    arc.transform(identity);
    EXPECT_EQ(point.position, glm::dvec3(1, 2, 3));
    EXPECT_EQ(line.start, glm::dvec3(1, 2, 3));
    EXPECT_EQ(line.end, glm::dvec3(4, 5, 6));
    EXPECT_EQ(arc.center, before.center);
    EXPECT_EQ(arc.sweepAngle, before.sweepAngle);
    expectNear(arc.startDir, before.startDir);
    expectNear(arc.normal, before.normal);
    EXPECT_NEAR(arc.radius, before.radius, 1e-5f);
}

TEST(Geometry, ArcStaysCircularUnderScaleAndMove)
{
    CircleArc arc({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 3.0f, 90.0f);
    arc.transform(glm::scale(glm::dmat4(1.0f), {2, 2, 2}));
    EXPECT_EQ(arc.center, glm::dvec3(2, 0, 0));
    expectNear(arc.startDir, {0, 1, 0});
    expectNear(arc.normal, {0, 0, 1});
    EXPECT_NEAR(arc.radius, 6.0f, 1e-5f);
    EXPECT_EQ(arc.sweepAngle, 90.0f);

    // a non-uniform scale: the radius follows the start point, the plane its inverse transpose
    arc.transform(glm::scale(glm::dmat4(1.0f), {1, 0.5f, 1}));
    EXPECT_NEAR(arc.radius, 3.0f, 1e-5f);
    expectNear(arc.center, {2, 0, 0});
}

} // namespace
