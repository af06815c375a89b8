/*
 * Checks where arcFromSettings puts the arc in space. A start angle alone must match a hand-built
 * arc exactly, tilt, azimuth and centre are compared with worked vectors within a tolerance, and a
 * last case follows a placed arc through its tessellation and bounding rectangle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/ArcFromSettings.h"
#include "geometry/ArcTessellation.h"
#include "support/GlmExpect.h"

namespace {

TEST(ArcFromSettings, StartSettingsGiveTheStartUpArcBitForBit)
{
    // Compared with EXPECT_EQ, so with tilt and azimuth left at their defaults the placement may
    // not disturb even the last bit of the cosine and sine.
    for (float startAngle : {0.0f, 30.0f, 90.0f, 271.5f}) {
        AppSettings settings;
        settings.startAngle = startAngle;
        const float a = glm::radians(startAngle);
        const CircleArc expected({0, 0, 0}, {std::cos(a), std::sin(a), 0}, {0, 0, 1}, 3.0f, 360.0f);
        const CircleArc arc = arcFromSettings(settings);
        EXPECT_EQ(arc.center, expected.center);
        EXPECT_EQ(arc.startDir, expected.startDir) << startAngle;
        EXPECT_EQ(arc.normal, expected.normal);
        EXPECT_EQ(arc.radius, expected.radius);
        EXPECT_EQ(arc.sweepAngle, expected.sweepAngle);
    }
}

TEST(ArcFromSettings, TiltTurnsAboutXThenAzimuthAboutZThenTheCentreMoves)
{
    // The turnedAzimuth row pins the order: tilt 90 takes the normal (0, 0, 1) to (0, -1, 0), and
    // azimuth 90 takes that to (1, 0, 0). The other way round, the azimuth would leave the Z
    // normal as it was and the result would be (0, -1, 0).
    const struct {
        const char* name;
        float center[3];
        float tilt, azimuth, startAngle;
        glm::vec3 normal, startDir;
    } rows[] = {
        {"tiltedUp", {0, 0, 0}, 90, 0, 0, {0, -1, 0}, {1, 0, 0}},
        {"tiltedStartAngle", {0, 0, 0}, 90, 0, 90, {0, -1, 0}, {0, 0, 1}},
        {"turnedAzimuth", {0, 0, 0}, 90, 90, 0, {1, 0, 0}, {0, 1, 0}},
        {"moved", {5, -2, 1e3f}, 0, 0, 0, {0, 0, 1}, {1, 0, 0}},
        {"sixty", {0, 0, 0}, 60, 0, 90, {0, -0.8660254f, 0.5f}, {0, 0.5f, 0.8660254f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AppSettings settings;
        for (int i = 0; i < 3; ++i)
            settings.center[i] = row.center[i];
        settings.tilt = row.tilt;
        settings.azimuth = row.azimuth;
        settings.startAngle = row.startAngle;
        const CircleArc arc = arcFromSettings(settings);
        expectNear(arc.center, {row.center[0], row.center[1], row.center[2]});
        expectNear(arc.normal, row.normal);
        expectNear(arc.startDir, row.startDir);
        EXPECT_NEAR(arc.radius, 3.0f, 1e-5f);
        EXPECT_EQ(arc.sweepAngle, 360.0f);
    }
}

TEST(ArcFromSettings, ThePlacedArcAndItsRectangleStayInThePlane)
{
    AppSettings settings;
    settings.center[0] = 10;
    settings.tilt = 37;
    settings.azimuth = 123;
    settings.sweepAngle = 250;
    const CircleArc arc = arcFromSettings(settings);
    // The dot product is a point's distance from the plane; the length check is needed as well,
    // since a point can lie in the plane yet off the circle.
    for (const Line& line : tessellateArc(arc)) {
        EXPECT_NEAR(glm::dot(line.start - arc.center, arc.normal), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(line.start - arc.center), 3.0f, 1e-5f);
    }
    // An axis-aligned box would fail here, because at this tilt its corners leave the arc's plane.
    for (const glm::vec3& corner : arc.getBoundingBox())
        EXPECT_NEAR(glm::dot(corner - arc.center, arc.normal), 0.0f, 1e-5f);
}

} // namespace
