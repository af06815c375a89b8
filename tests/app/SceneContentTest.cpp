#include <gtest/gtest.h>

#include <limits>

#include "app/ArcFromSettings.h"
#include "app/SceneContent.h"

namespace {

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
    const auto corners = expected.getBoundingBox();
    ASSERT_EQ(content.boxLines().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(content.boxLines()[i].start, corners[i]);
        EXPECT_EQ(content.boxLines()[i].end, corners[(i + 1) % 4]);
    }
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

} // namespace
