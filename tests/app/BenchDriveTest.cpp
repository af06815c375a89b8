#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "app/BenchDrive.h"
#include "camera/Camera.h"

namespace {

struct TimingCase {
    const char* name;
    std::vector<double> frameMs;
    double mean;
    double median;
};

void PrintTo(const TimingCase& row, std::ostream* out) { *out << row.name; }

const TimingCase timingCases[] = {
    {"none", {}, 0.0, 0.0},
    {"one", {7.5}, 7.5, 7.5},
    {"oddUnsorted", {9.0, 1.0, 5.0}, 5.0, 5.0},
    {"evenTakesTheMiddlePair", {4.0, 1.0, 30.0, 2.0}, 9.25, 3.0},
};

class OrbitTimingLine : public ::testing::TestWithParam<TimingCase> {};

TEST_P(OrbitTimingLine, CarriesTheMeanAndMedianOfTheFrames)
{
    OrbitTimings timings;
    timings.firstFrameMs = 250.0;
    timings.frameMs = GetParam().frameMs;
    const std::string text = orbitTimingsJson("arcview", 12, timings);
    ASSERT_EQ(text.find('\n'), text.size() - 1);
    const nlohmann::json line = nlohmann::json::parse(text);
    EXPECT_EQ(line["program"], "arcview");
    EXPECT_EQ(line["arcs"], 12);
    EXPECT_EQ(line["frames"], GetParam().frameMs.size());
    EXPECT_DOUBLE_EQ(line["firstFrameMs"].get<double>(), 250.0);
    EXPECT_DOUBLE_EQ(line["meanFrameMs"].get<double>(), GetParam().mean);
    EXPECT_DOUBLE_EQ(line["medianFrameMs"].get<double>(), GetParam().median);
    // no pick was timed
    EXPECT_FALSE(line.contains("pickMs"));
}

INSTANTIATE_TEST_SUITE_P(Frames, OrbitTimingLine, ::testing::ValuesIn(timingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrbitTimingLine, NamesThePickWhenOneWasTimed)
{
    OrbitTimings timings;
    timings.pickMs = 0.25;
    timings.pickedArc = 3;
    const nlohmann::json line = nlohmann::json::parse(orbitTimingsJson("static", 4, timings));
    EXPECT_DOUBLE_EQ(line["pickMs"].get<double>(), 0.25);
    EXPECT_EQ(line["pickedArc"], 3);
}

TEST(OrbitStep, TurnsTheEyeOneDegreeAboutThePivotAtAnyWidth)
{
    for (int width : {1280, 333}) {
        Camera camera({0.0, 0.0, 10.0}, {0.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
        camera.handleMouseMove(width, 720, orbitStepCursorUnits(width), 0.0, CameraNavMode::Orbit);
        const glm::dvec3 eye = camera.position;
        EXPECT_NEAR(glm::length(eye), 10.0, 1e-9) << width;
        EXPECT_NEAR(eye.y, 0.0, 1e-9) << width;
        EXPECT_NEAR(std::abs(std::atan2(eye.x, eye.z)), glm::radians(kOrbitStepDegrees), 1e-12) << width;
    }
}

} // namespace
