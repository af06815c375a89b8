#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/ArcFromSettings.h"
#include "app/ArcReportJson.h"

namespace {

using nlohmann::json;

glm::dvec3 asVector(const json& value)
{
    return {value.at(0).get<double>(), value.at(1).get<double>(), value.at(2).get<double>()};
}

TEST(ArcReportJson, HoldsTheArcAndEveryMeasurementAndReadsBackToTheSameDoubles)
{
    AppSettings settings;
    settings.startAngle = 30;
    settings.sweepAngle = 123.4;
    settings.radius = 2.7;
    settings.tilt = 17;
    settings.center[1] = -4.1;
    const ArcReport report = measureArc(arcFromSettings(settings));
    const std::string text = arcReportJson(report);
    ASSERT_EQ(text.back(), '\n');
    const json document = json::parse(text);

    const json& arc = document.at("arc");
    EXPECT_EQ(asVector(arc.at("center")), report.arc.center);
    EXPECT_EQ(asVector(arc.at("startDirection")), report.arc.startDir);
    EXPECT_EQ(asVector(arc.at("normal")), report.arc.normal);
    EXPECT_EQ(arc.at("radius").get<double>(), report.arc.radius);
    EXPECT_EQ(arc.at("sweepDegrees").get<double>(), 123.4);
    EXPECT_EQ(arc.at("direction").get<std::string>(), "counterclockwise");
    const json& rectangle = document.at("rectangle");
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(asVector(rectangle.at("corners").at(i)), report.corners[i]) << i;
    EXPECT_EQ(rectangle.at("width").get<double>(), report.width);
    EXPECT_EQ(rectangle.at("height").get<double>(), report.height);
    EXPECT_EQ(rectangle.at("area").get<double>(), report.area);
    EXPECT_EQ(asVector(document.at("startPoint")), report.startPoint);
    EXPECT_EQ(asVector(document.at("endPoint")), report.endPoint);
    EXPECT_EQ(document.at("chordLength").get<double>(), report.chordLength);
    EXPECT_EQ(document.at("arcLength").get<double>(), report.arcLength);
    EXPECT_EQ(document.at("segments").get<int>(), report.segments);
}

TEST(ArcReportJson, WritesTheShortestDigitsOfADoubleAndNullForNonFinite)
{
    AppSettings settings;
    settings.radius = 0.45;
    settings.sweepAngle = std::numeric_limits<double>::quiet_NaN();
    const std::string text = arcReportJson(measureArc(arcFromSettings(settings)));
    EXPECT_NE(text.find("\"radius\": 0.45,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"sweepDegrees\": null"), std::string::npos) << text;
    EXPECT_NE(text.find("\"segments\": 0"), std::string::npos) << text;
}

} // namespace
