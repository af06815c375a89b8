#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/Helix.h"
#include "scene/ArcFromSettings.h"
#include "scene/SceneContent.h"
#include "support/GlmExpect.h"

namespace {

ArcFile fileOf(const std::vector<CircleArc>& arcs)
{
    ArcFile file;
    for (const CircleArc& arc : arcs)
        file.arcs.push_back({arc, std::nullopt, {}});
    return file;
}

TEST(SceneContent, RebuildsOnlyWhenASettingThatShapesTheArcChanges)
{
    SceneContent content;
    AppSettings settings;
    EXPECT_TRUE(content.update(settings)) << "the first frame builds";
    EXPECT_FALSE(content.update(settings));

    // what only colours or moves the view leaves the arc alone
    settings.backgroundColor[0] = 0.9f;
    settings.cameraDistance = 50.0f;
    EXPECT_FALSE(content.update(settings));

    double AppSettings::*shaping[] = {&AppSettings::radius, &AppSettings::startAngle, &AppSettings::sweepAngle,
                                     &AppSettings::tilt, &AppSettings::azimuth};
    for (double AppSettings::*field : shaping) {
        settings.*field += 1.0;
        EXPECT_TRUE(content.update(settings));
        EXPECT_FALSE(content.update(settings));
    }
    for (double& coordinate : settings.center) {
        coordinate = -2.0;
        EXPECT_TRUE(content.update(settings));
    }

    const CircleArc expected = arcFromSettings(settings);
    EXPECT_EQ(content.arc().center, expected.center);
    EXPECT_EQ(content.arc().radius, expected.radius);
}

TEST(SceneContent, TheSameBitsNeverRebuildNotANumberIncluded)
{
    SceneContent content;
    AppSettings settings;
    settings.sweepAngle = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(content.update(settings));
    EXPECT_FALSE(content.update(settings));
    settings.sweepAngle = -0.0f;
    EXPECT_TRUE(content.update(settings));
    settings.sweepAngle = 0.0f;
    EXPECT_TRUE(content.update(settings)) << "0 and -0 differ in their bits";
}

// Files' arcs at survey coordinates: every arc and rectangle, the drawing's lines, bounds that
// hold them all and an origin at their centre; built once, whatever the settings do.
TEST(SceneContent, FilesGiveEveryArcTheirBoundsAndAnOriginAmongThem)
{
    ArcFile drawing;
    const glm::dvec3 survey(500000, 4000000, 0);
    drawing.arcs.push_back({CircleArc(survey, {1, 0, 0}, {0, 0, 1}, 50, 360), std::nullopt, {}});
    drawing.arcs.push_back({CircleArc(survey + glm::dvec3(200, 0, 0), {0, 1, 0}, {0, 0, 1}, 10, 90), std::nullopt, {}});
    drawing.lines.push_back({survey + glm::dvec3(-100, -60, 0), survey + glm::dvec3(0, -60, 0)});
    ArcFile more;
    more.arcs.push_back({CircleArc(survey + glm::dvec3(0, 0, 30), {1, 0, 0}, {0, 1, 0}, 5, 180), std::nullopt, {}});
    SceneContent content({drawing, more});
    EXPECT_TRUE(content.showsFiles());
    AppSettings settings;
    EXPECT_TRUE(content.update(settings)) << "the first frame uploads";
    settings.radius = 7;
    EXPECT_FALSE(content.update(settings)) << "the settings shape no file's arc";

    ASSERT_EQ(content.arcs().size(), 3u);
    EXPECT_EQ(content.arcs()[1].center, survey + glm::dvec3(200, 0, 0));
    ASSERT_EQ(content.contextLines().size(), 1u);
    // x from the line's -100 to the quarter arc's start at 200, y from the line's -60 to the
    // circle's 50, z from the circle's 0 to the upright half turn's 30
    const glm::dvec3 lo = survey + glm::dvec3(-100, -60, 0), hi = survey + glm::dvec3(200, 50, 30);
    expectNear(content.bounds().center, (lo + hi) / 2.0, 1e-9);
    EXPECT_NEAR(content.bounds().radius, glm::length(hi - lo) / 2.0, 1e-9);
    EXPECT_EQ(content.origin(), content.bounds().center);
}

TEST(SceneContent, AFileReplacedOrAddedRebuildsTheScene)
{
    const CircleArc a({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 90), b({10, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2, 180);
    SceneContent content({fileOf({a, b})});
    AppSettings settings;
    content.update(settings);
    content.replaceFile(0, fileOf({b}));
    EXPECT_TRUE(content.update(settings)) << "a new reading is uploaded";
    ASSERT_EQ(content.arcs().size(), 1u);
    EXPECT_EQ(content.arcs()[0].center, b.center);
    content.addFile(fileOf({a}));
    EXPECT_TRUE(content.update(settings));
    ASSERT_EQ(content.arcs().size(), 2u);
    EXPECT_EQ(content.fileArc(1).arc.center, a.center);
    EXPECT_EQ(content.openFiles().size(), 2u);

    // the settings' arc gives way to the first file dropped on it
    SceneContent settingsArc;
    settingsArc.update(settings);
    settingsArc.addFile(fileOf({b}));
    EXPECT_TRUE(settingsArc.showsFiles());
    EXPECT_TRUE(settingsArc.update(settings));
    ASSERT_EQ(settingsArc.arcs().size(), 1u);
    EXPECT_EQ(settingsArc.arcs()[0].center, b.center);
}

// A helix's rise comes with it into the scene, whose spheres and bounds hold all of its curve;
// a scene of flat arcs keeps no rises at all. A toolpath's traverses come after its cuts.
TEST(SceneContent, AHelixIsHeldWholeAndTraversesComeLast)
{
    const CircleArc helix({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2, 720), flat({10, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 90);
    ArcFile file = fileOf({flat, helix});
    file.arcs[1].rise = 8;
    ContextLine traverse{{0, 0, 0}, {0, 0, 5}};
    traverse.faint = true;
    file.lines = {traverse, {{1, 0, 0}, {2, 0, 0}}, {{3, 0, 0}, {4, 0, 0}}};
    const SceneContent content({file});
    EXPECT_EQ(content.rises(), (std::vector<double>{0, 8}));
    // z from the rectangles' 0 to the helix's top at 8
    EXPECT_NEAR(content.bounds().center.z, 4.0, 1e-12);
    const ArcSphere& sphere = content.spheres()[1];
    for (int i = 0; i <= 32; ++i) {
        const glm::dvec3 p = helixPoint(helix, 8, 720.0 * i / 32) - content.origin();
        EXPECT_LE(glm::length(p - glm::dvec3(sphere.centre)), sphere.radius) << i;
    }
    EXPECT_FLOAT_EQ(sphere.turns, 2.0f) << "every turn climbs: none is a lap";
    ASSERT_EQ(content.firstFaintLine(), 2u);
    EXPECT_EQ(content.contextLines()[2].end, traverse.end);

    const SceneContent flatOnly({fileOf({flat, flat})});
    EXPECT_TRUE(flatOnly.rises().empty());
    EXPECT_EQ(flatOnly.riseOf(1), 0.0);
    EXPECT_EQ(flatOnly.firstFaintLine(), 0u) << "no lines, none faint";
}

// A stream's arcs come a few at a time into its file, which may stand before others: every arc
// stays where its file puts it, and an edited one keeps its mark wherever it moves to.
TEST(SceneContent, ArcsAppendedToAFileKeepEveryArcsPlaceInItsFileAndItsEdit)
{
    const CircleArc a({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 90), b({10, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2, 180),
        c({0, 20, 0}, {1, 0, 0}, {0, 0, 1}, 3, 45);
    SceneContent content({fileOf({a}), fileOf({b})});
    AppSettings settings;
    content.update(settings);
    content.editArc(1, b);
    const auto placeOfB = content.placeOf(1);
    ArcFile part = fileOf({c, c});
    part.lines = {{{0, 0, 0}, {1, 1, 1}}};
    content.appendToFile(0, part);
    EXPECT_TRUE(content.update(settings)) << "what came is uploaded";
    ASSERT_EQ(content.arcs().size(), 4u);
    EXPECT_EQ(content.indexOf(placeOfB), 3) << "a selection follows its arc by its place";
    EXPECT_EQ(content.arcs()[1].center, c.center);
    EXPECT_EQ(content.arcs()[3].center, b.center);
    EXPECT_FALSE(content.isEdited(1));
    EXPECT_TRUE(content.isEdited(3)) << "the second file's edited arc moved two places on";
    ASSERT_EQ(content.contextLines().size(), 1u);
    EXPECT_GT(content.bounds().radius, glm::length(c.center - b.center) / 2.0);
}

// What the GPU's copy must redo: one edited arc, or one file read again with as many arcs,
// alone while the origin still lies within the scene; everything else changes every arc.
TEST(SceneContent, SaysWhichArcsABuildChanged)
{
    const CircleArc a({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 90), b({10, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2, 180);
    const CircleArc c({4, 1, 0}, {0, 1, 0}, {0, 0, 1}, 3, 45);
    SceneContent content({fileOf({a}), fileOf({b, c})});
    EXPECT_TRUE(content.lastChange().everything);
    const glm::dvec3 origin = content.origin();
    int revision = content.revision();

    const CircleArc bEdited({9, 1, 0}, {0, 1, 0}, {0, 0, 1}, 2.5, 120);
    content.editArc(1, bEdited);
    EXPECT_EQ(content.revision(), ++revision);
    EXPECT_FALSE(content.lastChange().everything);
    EXPECT_EQ(content.lastChange().first, 1u);
    EXPECT_EQ(content.lastChange().count, 1u);
    EXPECT_FALSE(content.lastChange().lines);
    EXPECT_EQ(content.origin(), origin) << "the edited arc stays within the scene";
    EXPECT_EQ(content.arcs()[1].center, bEdited.center);
    EXPECT_TRUE(content.isEdited(1));

    content.replaceFile(1, fileOf({b, c}));
    EXPECT_FALSE(content.lastChange().everything);
    EXPECT_EQ(content.lastChange().first, 1u);
    EXPECT_EQ(content.lastChange().count, 2u);
    EXPECT_FALSE(content.isEdited(1)) << "a new reading drops the file's edits";
    EXPECT_EQ(content.arcs()[1].center, b.center);

    content.replaceFile(0, fileOf({a, a}));
    EXPECT_TRUE(content.lastChange().everything) << "more arcs move the later ones";

    // the scene's one arc moved far off leaves the origin outside it: the origin follows
    SceneContent single({fileOf({a})});
    single.editArc(0, CircleArc({1e4, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1, 90));
    EXPECT_TRUE(single.lastChange().everything);
    EXPECT_EQ(single.origin(), single.bounds().center);
}

TEST(SceneContent, TheSettingsArcIsBoundedByItsRectanglesReach)
{
    SceneContent content;
    AppSettings settings;
    settings.center[0] = 4;
    content.update(settings);
    EXPECT_EQ(content.bounds().center, glm::dvec3(4, 0, 0));
    EXPECT_DOUBLE_EQ(content.bounds().radius, 3 * std::sqrt(2.0));
    EXPECT_FALSE(content.showsFiles());
}

} // namespace
