#include <gtest/gtest.h>

#include <cmath>

#include "scene/ArcFromSettings.h"
#include "geometry/ArcTessellation.h"
#include "support/GlmExpect.h"

namespace {

TEST(ArcFromSettings, StartSettingsGiveTheStartUpArcExactly)
{
    // the start direction of a quarter turn is exactly (0, 1, 0): no 6e-17 left by radians
    const struct { double startAngle; glm::dvec3 startDir; } rows[] = {
        {0, {1, 0, 0}}, {90, {0, 1, 0}}, {-180, {-1, 0, 0}}, {270, {0, -1, 0}},
        {30, {std::cos(M_PI / 6), 0.5, 0}}, {271.5, {std::cos(271.5 * M_PI / 180), std::sin(271.5 * M_PI / 180), 0}},
    };
    for (const auto& [startAngle, startDir] : rows) {
        AppSettings settings;
        settings.startAngle = startAngle;
        const CircleArc expected({0, 0, 0}, startDir, {0, 0, 1}, 3.0, 360.0);
        const CircleArc arc = arcFromSettings(settings);
        EXPECT_EQ(arc.center, expected.center);
        expectNear(arc.startDir, expected.startDir, 2e-16);
        if (std::fmod(startAngle, 90.0) == 0.0) {
            EXPECT_EQ(arc.startDir, expected.startDir) << startAngle;
        }
        EXPECT_EQ(arc.normal, expected.normal);
        EXPECT_EQ(arc.radius, expected.radius);
        EXPECT_EQ(arc.sweepAngle, expected.sweepAngle);
    }
}

TEST(ArcFromSettings, TiltTurnsAboutXThenAzimuthAboutZThenTheCentreMoves)
{
    const struct {
        const char* name;
        double center[3];
        double tilt, azimuth, startAngle;
        glm::dvec3 normal, startDir;
    } rows[] = {
        {"tiltedUp", {0, 0, 0}, 90, 0, 0, {0, -1, 0}, {1, 0, 0}},
        {"tiltedStartAngle", {0, 0, 0}, 90, 0, 90, {0, -1, 0}, {0, 0, 1}},
        {"turnedAzimuth", {0, 0, 0}, 90, 90, 0, {1, 0, 0}, {0, 1, 0}},
        {"moved", {5, -2, 1e3}, 0, 0, 0, {0, 0, 1}, {1, 0, 0}},
        {"sixty", {0, 0, 0}, 60, 0, 90, {0, -0.8660254037844386, 0.5}, {0, 0.5, 0.8660254037844386}},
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
        EXPECT_EQ(arc.center, glm::dvec3(row.center[0], row.center[1], row.center[2]));
        expectNear(arc.normal, row.normal, 1e-15);
        expectNear(arc.startDir, row.startDir, 1e-15);
        EXPECT_EQ(arc.radius, 3.0);
        EXPECT_EQ(arc.sweepAngle, 360.0);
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
    for (const Line& line : tessellateArc(arc)) {
        EXPECT_NEAR(glm::dot(line.start - arc.center, arc.normal), 0.0, 1e-14);
        EXPECT_NEAR(glm::length(line.start - arc.center), 3.0, 1e-14);
    }
    for (const glm::dvec3& corner : arc.getBoundingBox())
        EXPECT_NEAR(glm::dot(corner - arc.center, arc.normal), 0.0, 1e-14);
}

// Whatever the plane, the arc is the one asked for: centre, radius (a negative one too) and
// sweep come back bit for bit, and a negative radius keeps one start direction as the tilt
// passes through 0 instead of flipping with it.
TEST(ArcFromSettings, EchoesWhatWasAskedAndANegativeRadiusStaysContinuous)
{
    for (double tilt : {-1e-4, 0.0, 1e-4, 45.0}) {
        SCOPED_TRACE(tilt);
        AppSettings settings;
        settings.center[0] = 3e7;
        settings.center[1] = 4000000.1;
        settings.radius = -2.0;
        settings.sweepAngle = 90.0;
        settings.tilt = tilt;
        const CircleArc arc = arcFromSettings(settings);
        EXPECT_EQ(arc.center, glm::dvec3(3e7, 4000000.1, 0));
        EXPECT_EQ(arc.radius, -2.0);
        EXPECT_EQ(arc.sweepAngle, 90.0);
        EXPECT_NEAR(arc.startDir.x, 1.0, 1e-15);
        expectNear(arc.getStartPoint(), {3e7 - 2.0, 4000000.1, 0}, 1e-8);
    }
}

// An arc from a file, in any plane, edited through the panel: its settings make the same arc.
TEST(ArcFromSettings, SettingsOfAnyArcMakeTheSameArcAgain)
{
    const struct { glm::dvec3 normal, startDir; } rows[] = {
        {{0, 0, 1}, {1, 0, 0}},          {{0, 0, 1}, {0, -1, 0}},   {{0, 0, -1}, {1, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}},          {{1, 2, 3}, {3, 0, -1}},   {{-0.3, 0.1, -0.9}, {0.1, 0.9, 0.0}},
    };
    for (const auto& row : rows) {
        const glm::dvec3 normal = glm::normalize(row.normal);
        // the start direction made perpendicular to the normal
        const glm::dvec3 start = glm::normalize(row.startDir - glm::dot(row.startDir, normal) * normal);
        const CircleArc arc({500000, 4000000, 12}, start, normal, -2.5, 123.0);
        const CircleArc again = arcFromSettings(settingsOfArc(arc, AppSettings{}));
        SCOPED_TRACE(testing::Message() << row.normal.x << " " << row.normal.y << " " << row.normal.z);
        EXPECT_EQ(again.center, arc.center);
        EXPECT_EQ(again.radius, arc.radius);
        EXPECT_EQ(again.sweepAngle, arc.sweepAngle);
        expectNear(again.normal, arc.normal, 1e-14);
        expectNear(again.startDir, arc.startDir, 1e-14);
    }
}

} // namespace
