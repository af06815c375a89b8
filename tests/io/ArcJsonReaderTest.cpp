#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "scene/ArcFromSettings.h"
#include "io/ArcFile.h"
#include "io/ArcReportJson.h"
#include "io/ArcJsonReader.h"

namespace {

ArcJsonFile readGood(const std::string& text)
{
    auto result = readArcJson(text, "arcs.json");
    if (const ReadError* error = std::get_if<ReadError>(&result)) {
        ADD_FAILURE() << error->file << ":" << error->line << ": " << error->message << "\n" << text;
        return {};
    }
    return std::get<ArcJsonFile>(std::move(result));
}

// Every field bit for bit: the reader must hand back the very doubles that were written.
void expectSameArc(const CircleArc& actual, const CircleArc& expected)
{
    EXPECT_EQ(actual.center, expected.center);
    EXPECT_EQ(actual.startDir, expected.startDir);
    EXPECT_EQ(actual.normal, expected.normal);
    EXPECT_EQ(actual.radius, expected.radius);
    EXPECT_EQ(actual.sweepAngle, expected.sweepAngle);
}

AppSettings settingsOf(double radius, double start, double sweep, double tilt, double azimuth, glm::dvec3 center)
{
    AppSettings settings;
    settings.radius = radius;
    settings.startAngle = start;
    settings.sweepAngle = sweep;
    settings.tilt = tilt;
    settings.azimuth = azimuth;
    settings.center[0] = center.x;
    settings.center[1] = center.y;
    settings.center[2] = center.z;
    return settings;
}

std::string reportOf(const AppSettings& settings) { return arcReportJson(measureArc(arcFromSettings(settings))); }

std::string exact(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

struct SettingsCase {
    const char* name;
    AppSettings settings;
};

const SettingsCase settingsCases[] = {
    {"StartUp", kStartSettings},
    {"TiltedQuarter", settingsOf(2, 0, 90, 90, 0, {0, 0, 0})},
    {"OddAngles", settingsOf(0.45, 271.5, 123.4, 33.3, -117.7, {1.25, -4.1, 7})},
    {"Clockwise", settingsOf(2.7, 30, -200, 17, 45, {0, -4.1, 0})},
    {"NegativeRadius", settingsOf(-3.5, 10, 60, 120, 200, {0, 0, 0})},
    {"SurveyCoordinates", settingsOf(12.5, 45, 180, 60, 30, {31234567.891, -5432109.876, 123.4})},
    {"ManyTurns", settingsOf(1, 0.1, 1000, 179.9, 359.9, {0, 0, 0})},
    {"ZeroSweepAndRadius", settingsOf(0, 0, 0, 0, 0, {0, 0, 0})},
};

void PrintTo(const SettingsCase& row, std::ostream* out) { *out << row.name; }

class SettingsArc : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsArc, ReportReadsBackAsTheSameArcAloneInADocumentAndAsALine)
{
    const AppSettings& settings = GetParam().settings;
    const CircleArc expected = arcFromSettings(settings);
    const std::string report = reportOf(settings);
    nlohmann::json withSource = nlohmann::json::parse(report);
    withSource["source"] = "drawing.dxf";
    const std::string oneLine = nlohmann::json::parse(report).dump();
    const std::string texts[] = {
        report,
        "{\"arcs\": [\n" + withSource.dump(2) + ",\n" + report + "]}\n",
        oneLine + "\n" + oneLine + "\n",
    };
    for (const std::string& text : texts) {
        const ArcJsonFile file = readGood(text);
        EXPECT_TRUE(file.warnings.empty()) << file.warnings.front().message;
        ASSERT_FALSE(file.arcs.empty());
        for (const JsonArc& arc : file.arcs)
            expectSameArc(arc.arc, expected);
    }
}

TEST_P(SettingsArc, PanelFormBuildsTheViewersArc)
{
    const AppSettings& s = GetParam().settings;
    const std::string text = "{\"center\": [" + exact(s.center[0]) + ", " + exact(s.center[1]) + ", " +
                             exact(s.center[2]) + "], \"radius\": " + exact(s.radius) + ", \"start\": " +
                             exact(s.startAngle) + ", \"sweep\": " + exact(s.sweepAngle) + ", \"tilt\": " +
                             exact(s.tilt) + ", \"azimuth\": " + exact(s.azimuth) + "}";
    const ArcJsonFile file = readGood(text);
    ASSERT_EQ(file.arcs.size(), 1u);
    expectSameArc(file.arcs[0].arc, arcFromSettings(s));
}

// The report's start point instead of its start direction: the direction then comes from a
// difference of points, so it is as good as the points' rounding, relative to the radius.
TEST_P(SettingsArc, ReportsStartPointGivesTheArcToThePointsRounding)
{
    const AppSettings& settings = GetParam().settings;
    if (settings.radius == 0.0)
        GTEST_SKIP() << "a start point on the centre gives no direction";
    const nlohmann::json report = nlohmann::json::parse(reportOf(settings));
    nlohmann::json arc = report.at("arc");
    arc.erase("startDirection");
    arc["startPoint"] = report.at("startPoint");
    const ArcJsonFile file = readGood(arc.dump());
    ASSERT_EQ(file.arcs.size(), 1u);
    const CircleArc expected = arcFromSettings(settings);
    const double farthest = std::max({std::abs(settings.center[0]), std::abs(settings.center[1]),
                                      std::abs(settings.center[2]), std::abs(settings.radius)});
    const double tolerance = 4e-16 * farthest / std::abs(settings.radius);
    const CircleArc& read = file.arcs[0].arc;
    EXPECT_EQ(read.center, expected.center);
    EXPECT_EQ(read.normal, expected.normal);
    EXPECT_NEAR(glm::length(read.startDir - expected.startDir), 0.0, tolerance);
    EXPECT_EQ(read.radius, expected.radius);
    EXPECT_EQ(read.sweepAngle, expected.sweepAngle);
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsArc, ::testing::ValuesIn(settingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The tolerances that let a unit vector through as written must hold for every arc the viewer
// reports, not only for the rows above: any angle, any centre.
TEST(ArcJsonReader, ReportsOfManyArcsReadBackBitForBit)
{
    std::mt19937_64 random(20261231);
    std::uniform_real_distribution<double> angle(-720.0, 720.0), coordinate(-1e7, 1e7), radius(-50.0, 50.0);
    std::string lines;
    std::vector<CircleArc> expected;
    for (int i = 0; i < 1000; ++i) {
        const AppSettings settings = settingsOf(radius(random), angle(random), angle(random), angle(random),
                                                angle(random), {coordinate(random), coordinate(random), 0.0});
        expected.push_back(arcFromSettings(settings));
        lines += nlohmann::json::parse(reportOf(settings)).dump() + "\n";
    }
    const ArcJsonFile file = readGood(lines);
    ASSERT_EQ(file.arcs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        expectSameArc(file.arcs[i].arc, expected[i]);
}

TEST(ArcJsonReader, PanelFormLeftOutIsTheStartUpArc)
{
    const ArcJsonFile file = readGood("{}");
    ASSERT_EQ(file.arcs.size(), 1u);
    expectSameArc(file.arcs[0].arc, arcFromSettings(kStartSettings));
    const ArcJsonFile partial = readGood(R"({"sweep": 90, "tilt": 90})");
    ASSERT_EQ(partial.arcs.size(), 1u);
    expectSameArc(partial.arcs[0].arc, CircleArc({0, 0, 0}, {1, 0, 0}, {0, -1, 0}, 3, 90));
}

// Worked out by hand: the start direction is where the start point lies seen from the centre,
// and the opposite way for a negative radius; directions come out unit.
TEST(ArcJsonReader, GeometricFormTakesAStartDirectionOrAStartPoint)
{
    const ArcJsonFile file = readGood(R"({"arcs": [
  {"center": [1, 2, 3], "normal": [0, 0, 2], "startDirection": [0, 5, 0], "radius": 2, "sweepDegrees": 45},
  {"center": [1, 2, 3], "normal": [0, 0, 1], "startPoint": [1, 4, 3], "radius": 2, "sweepDegrees": -45},
  {"center": [1, 2, 3], "normal": [0, 0, 1], "startPoint": [1, 4, 3], "radius": -2, "sweepDegrees": 10},
  {"center": [0, 0, 0], "normal": [3, 0, 4], "startDirection": [0, 1, 0], "radius": 1, "sweepDegrees": 10}
]})");
    ASSERT_EQ(file.arcs.size(), 4u);
    expectSameArc(file.arcs[0].arc, CircleArc({1, 2, 3}, {0, 1, 0}, {0, 0, 1}, 2, 45));
    expectSameArc(file.arcs[1].arc, CircleArc({1, 2, 3}, {0, 1, 0}, {0, 0, 1}, 2, -45));
    expectSameArc(file.arcs[2].arc, CircleArc({1, 2, 3}, {0, -1, 0}, {0, 0, 1}, -2, 10));
    expectSameArc(file.arcs[3].arc, CircleArc({0, 0, 0}, {0, 1, 0}, {0.6, 0, 0.8}, 1, 10));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(file.arcs[static_cast<std::size_t>(i)].index, i);
        EXPECT_EQ(file.arcs[static_cast<std::size_t>(i)].line, i + 2);
    }
}

// Six significant digits, as a program printing floats writes them: the start direction is
// off the plane by about 1e-6 and is turned into it.
TEST(ArcJsonReader, StartDirectionSlightlyOffThePlaneIsTurnedIntoIt)
{
    const ArcJsonFile file = readGood(
        R"({"center": [0, 0, 0], "normal": [0, -0.707107, 0.707107], "startDirection": [0.57735, 0.57735, 0.57735],)"
        R"( "radius": 1, "sweepDegrees": 90})");
    ASSERT_EQ(file.arcs.size(), 1u);
    const CircleArc& arc = file.arcs[0].arc;
    EXPECT_NEAR(glm::dot(arc.startDir, arc.normal), 0.0, 1e-16);
    EXPECT_NEAR(glm::length(arc.startDir), 1.0, 1e-15);
    EXPECT_NEAR(arc.startDir.x, 1 / std::sqrt(3.0), 1e-5);
}

TEST(ArcJsonReader, LinesMayBeBlankEndInCrLfAndFollowAByteOrderMark)
{
    const ArcJsonFile file = readGood("\xEF\xBB\xBF{\"radius\": 1}\r\n\r\n  \r\n{\"radius\": 2}\r\n\n\t{\"radius\": 3}");
    ASSERT_EQ(file.arcs.size(), 3u);
    const int lines[] = {1, 4, 6};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(file.arcs[i].arc.radius, static_cast<double>(i + 1));
        EXPECT_EQ(file.arcs[i].index, static_cast<int>(i));
        EXPECT_EQ(file.arcs[i].line, lines[i]);
    }
}

TEST(ArcJsonReader, KeepsNameColorAndLayer)
{
    const ArcJsonFile file = readGood(R"({"arcs": [
  {"name": "rim", "color": "#FF8000", "layer": "cuts"},
  {"name": "hub \u00e9", "color": [0.25, 0.5, 1]},
  {"arc": {"center": [0, 0, 0], "normal": [0, 0, 1], "startDirection": [1, 0, 0], "radius": 1, "sweepDegrees": 9,
           "layer": "inner"},
   "name": "from a report", "color": "#000001"},
  {}
]})");
    ASSERT_EQ(file.arcs.size(), 4u);
    EXPECT_EQ(file.arcs[0].name, "rim");
    EXPECT_EQ(file.arcs[0].color, glm::vec3(1.0f, 128.0f / 255.0f, 0.0f));
    EXPECT_EQ(file.arcs[0].layer, "cuts");
    EXPECT_EQ(file.arcs[1].layer, "");
    EXPECT_EQ(file.arcs[2].layer, "inner");
    EXPECT_EQ(file.arcs[1].name, "hub \xc3\xa9");
    EXPECT_EQ(file.arcs[1].color, glm::vec3(0.25f, 0.5f, 1.0f));
    EXPECT_EQ(file.arcs[2].name, "from a report");
    EXPECT_EQ(file.arcs[2].color, glm::vec3(0.0f, 0.0f, 1.0f / 255.0f));
    EXPECT_EQ(file.arcs[3].name, "");
    EXPECT_FALSE(file.arcs[3].color.has_value());
}

// what a program logs beside its arcs, in a document or as lines, each in the step it gives
TEST(ArcJsonReader, PointsAndSegmentsAreContextBesideTheArcs)
{
    for (const char* text : {"{\"arcs\": [{\"radius\": 2},\n{\"point\": [1, 2, 3]},\n"
                             "{\"segment\": [[0, 0, 0], [4, 5, 6]], \"step\": 2, \"stepLabel\": \"cut\"},\n{}]}",
                             "{\"radius\": 2}\n{\"point\": [1, 2, 3]}\n"
                             "{\"segment\": [[0, 0, 0], [4, 5, 6]], \"step\": 2, \"stepLabel\": \"cut\"}\n{}"}) {
        const ArcJsonFile file = readGood(text);
        ASSERT_EQ(file.arcs.size(), 2u) << text;
        EXPECT_EQ(file.arcs[0].arc.radius, 2.0);
        ASSERT_EQ(file.context.size(), 2u);
        EXPECT_EQ(file.context[0].start, glm::dvec3(1, 2, 3));
        EXPECT_EQ(file.context[0].end, glm::dvec3(1, 2, 3));
        EXPECT_EQ(file.context[0].line, 2);
        EXPECT_FALSE(file.context[0].step.has_value());
        EXPECT_EQ(file.context[1].start, glm::dvec3(0, 0, 0));
        EXPECT_EQ(file.context[1].end, glm::dvec3(4, 5, 6));
        EXPECT_EQ(file.context[1].step, 2);
        EXPECT_EQ(file.context[1].stepLabel, "cut");
        EXPECT_TRUE(file.warnings.empty());
    }
}

TEST(ArcJsonReader, WarnsOnceAboutEachUnknownFieldAtItsFirstLine)
{
    const ArcJsonFile file = readGood("{\"colour\": \"red\"}\n"
                                      "{\"weight\": {\"kg\": [1, 2]}, \"colour\": 1}\n"
                                      "{\"arc\": {\"center\": [0, 0, 0], \"normal\": [0, 0, 1], \"startDirection\": "
                                      "[1, 0, 0], \"radius\": 1, \"sweepDegrees\": 9, \"colour\": 2, \"arcs\": 3}}\n");
    ASSERT_EQ(file.arcs.size(), 3u);
    ASSERT_EQ(file.warnings.size(), 3u);
    EXPECT_EQ(file.warnings[0].line, 1);
    EXPECT_EQ(file.warnings[0].message, "ignoring unknown field \"colour\"");
    EXPECT_EQ(file.warnings[1].line, 2);
    EXPECT_EQ(file.warnings[1].message, "ignoring unknown field \"weight\"");
    EXPECT_EQ(file.warnings[2].line, 3);
    EXPECT_EQ(file.warnings[2].message, "ignoring unknown field \"arcs\"");
}

TEST(ArcJsonReader, DocumentMembersBesideArcsAreUnknown)
{
    const ArcJsonFile file = readGood("{\"name\": \"drawing\",\n \"arcs\": [{}],\n \"version\": 2}");
    ASSERT_EQ(file.arcs.size(), 1u);
    ASSERT_EQ(file.warnings.size(), 2u);
    EXPECT_EQ(file.warnings[0].line, 1);
    EXPECT_EQ(file.warnings[0].message, "ignoring unknown field \"name\"");
    EXPECT_EQ(file.warnings[1].line, 3);
    EXPECT_EQ(file.warnings[1].message, "ignoring unknown field \"version\"");
}

struct NumberCase {
    const char* name;
    const char* text;
    double value;
};

// The expected values are the nearest doubles, written out in full.
const NumberCase numberCases[] = {
    {"Tenth", "0.1", 0.1000000000000000055511151231257827},
    {"PastTwoToThe53", "9007199254740993", 9007199254740992.0},
    {"LargestUnsigned64", "18446744073709551615", 18446744073709551616.0},
    {"BelowSmallestSigned64", "-9223372036854775809", -9223372036854775808.0},
    {"PastAnyInteger", "123456789012345678901234567890", 123456789012345677877719597056.0},
    {"SmallestNormal", "2.2250738585072014e-308", 0x1p-1022},
    {"BelowSubnormals", "1e-400", 0.0},
    {"NegativeZero", "-0.0", -0.0},
};

void PrintTo(const NumberCase& row, std::ostream* out) { *out << row.name; }

class ExactNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ExactNumber, ReadsAsTheNearestDouble)
{
    const ArcJsonFile file = readGood(std::string("{\"radius\": ") + GetParam().text + "}");
    ASSERT_EQ(file.arcs.size(), 1u);
    EXPECT_EQ(file.arcs[0].arc.radius, GetParam().value);
    EXPECT_EQ(std::signbit(file.arcs[0].arc.radius), std::signbit(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Numbers, ExactNumber, ::testing::ValuesIn(numberCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    const char* text;
    int line;
    const char* message;
};

#define GEOMETRIC_TAIL R"("radius": 1, "sweepDegrees": 90)"

const ErrorCase errorCases[] = {
    {"WrongTypeOfTheOnlyArc", "{\"arcs\": [\n{\"radius\": \"3\"}]}", 2,
     "arc 0: \"radius\" must be a number, not a string"},
    {"EveryArcBadGivesTheFirst", "{\"name\": 1}\n{\"name\": [\"a\"]}", 1, "arc 0: \"name\" must be a string, not a number"},
    {"NullNumber", "{\"sweep\": null}", 1, "arc 0: \"sweep\" must be a number, not null"},
    // past a double where no arc's shape is: what it was when the parser stopped at it
    {"StepPastDouble", "{\"radius\": 1,\n \"step\": 1e999}", 2, "arc 0: \"step\" is 1e999, beyond the range of a double"},
    {"PointPastDouble", "{\"point\": [0, -1e400, 0]}", 1,
     "arc 0: \"point\" holds -1e400, beyond the range of a double"},
    {"TopLevelPastDouble", "\n 2e308", 2, "2e308, beyond the range of a double"},
    {"ShortVector", "{\"center\": [1, 2]}", 1, "arc 0: \"center\" must be an array of 3 numbers, not an array of 2"},
    {"VectorOfStrings", "{\"center\": [1, \"2\", 3]}", 1,
     "arc 0: \"center\" must be an array of 3 numbers, not an array holding a string"},
    {"VectorAsNumber", "{\"center\": 0}", 1, "arc 0: \"center\" must be an array of 3 numbers, not a number"},
    {"ShortHexColor", "{\"color\": \"#ff80\"}", 1,
     "arc 0: \"color\" must be [r, g, b] of numbers from 0 to 1 or \"#rrggbb\", not \"#ff80\""},
    {"NamedColor", "{\"color\": \"red\"}", 1,
     "arc 0: \"color\" must be [r, g, b] of numbers from 0 to 1 or \"#rrggbb\", not \"red\""},
    {"ColorPastOne", "{\"color\": [1, 2, 0]}", 1,
     "arc 0: \"color\" must be [r, g, b] of numbers from 0 to 1 or \"#rrggbb\", not an array holding 2"},
    {"ColorComponentPastDouble", "{\"color\": [1, 1e309, 0]}", 1,
     "arc 0: \"color\" must be [r, g, b] of numbers from 0 to 1 or \"#rrggbb\", not an array holding 1e309"},
    {"ColorOfFour", "{\"color\": [1, 1, 0, 1]}", 1,
     "arc 0: \"color\" must be [r, g, b] of numbers from 0 to 1 or \"#rrggbb\", not an array of 4"},
    {"MissingNormal", "{\"arcs\": [\n  {\n \"center\": [0, 0, 0], \"startDirection\": [1, 0, 0], " GEOMETRIC_TAIL "}]}",
     2, "arc 0: missing field \"normal\""},
    {"MissingStart", "{\"center\": [0, 0, 0], \"normal\": [0, 0, 1], " GEOMETRIC_TAIL "}", 1,
     "arc 0: missing field \"startDirection\" or \"startPoint\""},
    {"BothStarts",
     "{\"center\": [0, 0, 0], \"normal\": [0, 0, 1], \"startDirection\": [1, 0, 0],\n \"startPoint\": [1, 0, 0], "
     GEOMETRIC_TAIL "}",
     2, "arc 0: give \"startDirection\" or \"startPoint\", not both"},
    {"MixedForms", "{\"sweep\": 90, \"normal\": [0, 0, 1]}", 1,
     "arc 0: mixes the panel's \"sweep\" with the geometric \"normal\""},
    {"GivenTwice", "{\"radius\": 1,\n \"radius\": 2}", 2, "arc 0: \"radius\" given twice"},
    {"NameInReportAndArc", "{\"arc\": {\"name\": \"a\"},\n \"name\": \"b\"}", 2, "arc 0: \"name\" given twice"},
    {"ReportArcNotObject", "{\"arc\": [1]}", 1, "arc 0: \"arc\" must be an object, not an array"},
    {"ArcsNotArray", "{\"arcs\": {}}", 1, "\"arcs\" must be an array of arcs, not an object"},
    {"ArcsTwice", "{\"arcs\": [],\n\"arcs\": []}", 2, "\"arcs\" given twice"},
    {"ElementPastDouble", "{\"arcs\": [1e999]}", 1, "arc 0: expected an object, not a number"},
    {"TopLevelArray", "\n[{}]", 2, "expected {\"arcs\": [...]} or one arc per line"},
    {"TopLevelString", "\"arc\"", 1, "expected {\"arcs\": [...]} or one arc per line"},
    {"DocumentAmongLines", "{}\n{\"arcs\": []}", 2, "expected {\"arcs\": [...]} or one arc per line"},
    {"LineAfterDocument", "{\"arcs\": []}\n{}", 2, "expected {\"arcs\": [...]} or one arc per line"},
    {"TwoArcsOnALine", "{} {}", 1, "expected {\"arcs\": [...]} or one arc per line"},
    {"ArcOverTwoLinesThenAnother", "{\n}\n{}", 3, "expected {\"arcs\": [...]} or one arc per line"},
    {"LineArcOverTwoLines", "{}\n{\n}", 2, "expected {\"arcs\": [...]} or one arc per line"},
    {"Empty", "", 1, "the file is empty: expected {\"arcs\": [...]} or one arc per line"},
    {"OnlyBlanks", " \r\n\n", 1, "the file is empty: expected {\"arcs\": [...]} or one arc per line"},
    {"TrailingComma", "{\"arcs\": [\n  {\"radius\": 1,}\n]}", 2,
     "in arc 0: syntax error while parsing object key - unexpected '}'; expected string literal"},
    {"UnclosedArray", "{\"arcs\": [\n  {}\n\n", 2,
     "syntax error while parsing array - unexpected end of input; expected ']'"},
    {"FractionalStep", "{\"radius\": 1,\n \"step\": 1.5}", 2, "arc 0: \"step\" must be a whole number, not 1.5"},
    {"StepPastADoublesWholeNumbers", "{\"step\": 1e17}", 1,
     "arc 0: \"step\" is 1e+17, past 9007199254740992, the largest a double holds exactly"},
    {"StepAsString", "{\"step\": \"2\"}", 1, "arc 0: \"step\" must be a number, not a string"},
    {"StepLabelAsNumber", "{\"step\": 2, \"stepLabel\": 2}", 1, "arc 0: \"stepLabel\" must be a string, not a number"},
    {"SyntaxOnALaterLine", "{}\n{}\n{\"radius\": 1 2}", 3,
     "in arc 2: syntax error while parsing object - unexpected number literal; expected '}'"},
};

void PrintTo(const ErrorCase& row, std::ostream* out) { *out << row.name; }

class BadArcFile : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(BadArcFile, NamesTheLineAndWhatIsWrong)
{
    auto result = readArcJson(GetParam().text, "bad.json");
    const ReadError* error = std::get_if<ReadError>(&result);
    ASSERT_NE(error, nullptr) << "read without error: " << GetParam().text;
    EXPECT_EQ(error->file, "bad.json");
    EXPECT_EQ(error->line, GetParam().line);
    EXPECT_EQ(error->message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Files, BadArcFile, ::testing::ValuesIn(errorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A syntax error as it is printed: the line, the column (the byte at fault, counted from 1 in
// bytes) and, when it falls inside an arc, that arc's index as --select counts it.
struct SyntaxCase {
    const char* name;
    std::string text;
    const char* shown;
};

void PrintTo(const SyntaxCase& row, std::ostream* out) { *out << row.name; }

// A document on one line: count empty arcs, then one with a trailing comma.
std::string oneLineOfArcs(int count)
{
    std::string text = "{\"arcs\": [";
    for (int i = 0; i < count; ++i)
        text += "{}, ";
    return text + "{\"radius\": 1,}]}";
}

const SyntaxCase syntaxCases[] = {
    {"DeepInALongLine", oneLineOfArcs(1234),
     "arcview: bad.json:1:4960: in arc 1234: syntax error while parsing object key - unexpected '}'; expected "
     "string literal"},
    {"OnALineOfLines", "{}\n{}\n{\"radius\": 1 2}",
     "arcview: bad.json:3:14: in arc 2: syntax error while parsing object - unexpected number literal; expected '}'"},
    // the byte the parser read past a number to find its end is not the fault
    {"NumberAfterANumber", "{\"radius\": 12 3}",
     "arcview: bad.json:1:15: in arc 0: syntax error while parsing object - unexpected number literal; expected '}'"},
    // an unexpected end is at the last byte with text
    {"EndInsideAnArc", "{\"arcs\": [{\"radius\": 1\n\n",
     "arcview: bad.json:1:22: in arc 0: syntax error while parsing object - unexpected end of input; expected '}'"},
    {"EndAfterTheLastArc", "{\"arcs\": [{}]",
     "arcview: bad.json:1:13: syntax error while parsing object - unexpected end of input; expected '}'"},
    {"BetweenArcs", "{\"arcs\": [{},, {}]}",
     "arcview: bad.json:1:14: syntax error while parsing value - unexpected ','; expected '[', '{', or a literal"},
    {"InAnUnknownMemberOfAnArc", "{\"arcs\": [{}, {\"extra\": {\"a\": [1 2]}}]}",
     "arcview: bad.json:1:34: in arc 1: syntax error while parsing array - unexpected number literal; expected ']'"},
    {"InAnArcAlreadyLeftOut", "{\"arcs\": [{\"radius\": \"x\", \"center\": [1,,]}]}",
     "arcview: bad.json:1:40: in arc 0: syntax error while parsing value - unexpected ','; expected '[', '{', or a "
     "literal"},
    {"InAnElementThatIsNoObject", "{\"arcs\": [{}, [1, }]}",
     "arcview: bad.json:1:19: in arc 1: syntax error while parsing value - unexpected '}'; expected '[', '{', or a "
     "literal"},
    {"InTheDocumentAfterItsArcs", "{\"arcs\": [{}], \"meta\": {\"a\": {\"b\": x}}}",
     "arcview: bad.json:1:36: syntax error while parsing value - invalid literal; last read: '\"b\": x'"},
    {"AfterCrLf", "{\"arcs\": [\r\n{\"radius\": 1,}]}",
     "arcview: bad.json:2:14: in arc 0: syntax error while parsing object key - unexpected '}'; expected string "
     "literal"},
    {"ColumnsAreBytes", "{\"name\": \"\xe4\xb8\xad\xe6\x96\x87\", \"radius\": 1,}",
     "arcview: bad.json:1:32: in arc 0: syntax error while parsing object key - unexpected '}'; expected string "
     "literal"},
};

class SyntaxError : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(SyntaxError, SaysTheLineColumnAndArc)
{
    auto result = readArcJson(GetParam().text, "bad.json");
    const ReadError* error = std::get_if<ReadError>(&result);
    ASSERT_NE(error, nullptr) << "read without error: " << GetParam().text;
    EXPECT_EQ(readErrorLine(*error), std::string(GetParam().shown) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Files, SyntaxError, ::testing::ValuesIn(syntaxCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that is valid JSON, one of whose arcs is not a valid arc: that arc is left out, with
// its fault, and the others read with their own indices.
struct LeftOutCase {
    const char* name;
    const char* text;
    std::vector<int> keptIndices;
    int line;
    const char* message;
};

const LeftOutCase leftOutCases[] = {
    {"WrongType", "{\"arcs\": [\n{},\n{\"radius\": \"3\"}, {}]}", {0, 2}, 3,
     "arc 1: \"radius\" must be a number, not a string"},
    {"LineOfNdjson", "{}\n{\"name\": [\"a\"]}\n{\"radius\": 2}", {0, 2}, 2,
     "arc 1: \"name\" must be a string, not an array"},
    {"LayerNotAString", "{}\n{\"layer\": 2}\n{\"radius\": 2}", {0, 2}, 2,
     "arc 1: \"layer\" must be a string, not a number"},
    {"LayerInReportAndItsArc", "{\"arcs\": [{\"arc\": {\"layer\": \"a\"},\n \"layer\": \"b\"}, {}]}", {1}, 2,
     "arc 0: \"layer\" given twice"},
    {"ElementNotObject", "{\"arcs\": [{},\n 3, {}]}", {0, 2}, 2, "arc 1: expected an object, not a number"},
    {"ElementAnArray", "{\"arcs\": [[{\"radius\": 1}, [2]],\n {}]}", {1}, 1,
     "arc 0: expected an object, not an array"},
    {"FaultBeforeNestedValues",
     "{\"arcs\": [{\"radius\": true, \"center\": {\"a\": [1, {\"b\": []}]}, \"arc\": {}},\n{\"sweep\": 5}]}", {1}, 1,
     "arc 0: \"radius\" must be a number, not a boolean"},
    {"FaultInsideAReportsArc", "{\"arcs\": [{\"arc\": {\"center\": [1, [2], 3], \"radius\": 1}, \"name\": \"x\"},\n{}]}",
     {1}, 1, "arc 0: \"center\" must be an array of 3 numbers, not an array holding an array"},
    {"ShortVectorThenMore", "{\"arcs\": [{},\n{\"center\": [1, 2], \"radius\": 3}, {}]}", {0, 2}, 2,
     "arc 1: \"center\" must be an array of 3 numbers, not an array of 2"},
    {"MissingField", "{\"arcs\": [\n {\"center\": [0, 0, 0], \"normal\": [0, 0, 1], \"radius\": 1},\n {}]}", {1}, 2,
     "arc 0: missing field \"sweepDegrees\""},
    {"RiseNotANumber", "{}\n{\"center\": [0, 0, 0], \"normal\": [0, 0, 1], \"startDirection\": [1, 0, 0], \"radius\": 1, "
     "\"sweepDegrees\": 90, \"rise\": \"up\"}", {0}, 2, "arc 1: \"rise\" must be a number, not a string"},
    {"GivenTwice", "{\"radius\": 1}\n{\"radius\": 1, \"radius\": [2, {}]}", {0}, 2, "arc 1: \"radius\" given twice"},
    {"SegmentOfOneEnd", "{}\n{\"segment\": [[0, 0, 0]]}", {0}, 2,
     "arc 1: \"segment\" must be [[x, y, z], [x, y, z]] of numbers, not an array of 1"},
    {"SegmentEndOfTwo", "{}\n{\"segment\": [[0, 0, 0], [1, 2]]}", {0}, 2,
     "arc 1: \"segment\" must be [[x, y, z], [x, y, z]] of numbers, not an array holding an array of 2"},
    {"SegmentOfNumbers", "{}\n{\"segment\": [0, 0, 0]}", {0}, 2,
     "arc 1: \"segment\" must be [[x, y, z], [x, y, z]] of numbers, not an array holding a number"},
    {"PointWithARadius", "{\"arcs\": [{},\n{\"point\": [0, 0, 0],\n \"radius\": 2}]}", {0}, 3,
     "arc 1: \"radius\" beside \"point\": a point or a segment is context, not an arc"},
    {"PointAndSegment", "{\"arcs\": [{\"point\": [0, 0, 0], \"segment\": [[0, 0, 0], [1, 1, 1]]}, {}]}", {1}, 1,
     "arc 0: \"point\" and \"segment\" in one: one of them an element"},
};

void PrintTo(const LeftOutCase& row, std::ostream* out) { *out << row.name; }

class LeftOutArc : public ::testing::TestWithParam<LeftOutCase> {};

TEST_P(LeftOutArc, IsNamedAndTheOthersKept)
{
    const ArcJsonFile file = readGood(GetParam().text);
    std::vector<int> kept;
    for (const JsonArc& arc : file.arcs)
        kept.push_back(arc.index);
    EXPECT_EQ(kept, GetParam().keptIndices);
    ASSERT_EQ(file.skipped.size(), 1u);
    EXPECT_EQ(file.skipped[0].line, GetParam().line);
    EXPECT_EQ(file.skipped[0].message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Files, LeftOutArc, ::testing::ValuesIn(leftOutCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {
// A degenerate arc is kept and flagged, by the SAX road and the fast one alike; a number past a
// double's range is its infinity.
struct ProblemCase {
    const char* name;
    std::string text;
    std::vector<std::string_view> words;
    std::optional<glm::dvec3> givenNormal;
    // an arc with no plane or no start in it
    bool centreOnly = false;
};

#define UNIT_START R"("center": [1, 2, 3], "normal": [0, 0, 1], "startDirection": [1, 0, 0])"

const ProblemCase problemCases[] = {
    {"ZeroRadiusOfThePanel", R"({"radius": 0})", {"zero radius"}, std::nullopt},
    {"ZeroSweepOfThePanel", R"({"sweep": 0})", {"zero sweep"}, std::nullopt},
    {"ZeroRadiusAndSweep", "{" UNIT_START R"(, "radius": 0, "sweepDegrees": -0.0})", {"zero radius", "zero sweep"},
     std::nullopt},
    {"NormalNotUnit", R"({"center": [0, 0, 0], "normal": [0, 0, 2], "startDirection": [1, 0, 0], "radius": 1,)"
                      R"( "sweepDegrees": 90})",
     {"normal not unit"}, glm::dvec3(0, 0, 2)},
    {"NormalJustOffUnit", R"({"center": [0, 0, 0], "normal": [0, 0, 1.000001], "startDirection": [1, 0, 0],)"
                          R"( "radius": 1, "sweepDegrees": 90})",
     {"normal not unit"}, glm::dvec3(0, 0, 1.000001)},
    {"StartNotPerpendicular", R"({"center": [0, 0, 0], "normal": [0, 0, 1], "startDirection": [3, 0, 4],)"
                              R"( "radius": 1, "sweepDegrees": 90})",
     {"start not perpendicular"}, std::nullopt},
    {"StartPointOffThePlane", R"({"center": [0, 0, 0], "normal": [0, 0, 1], "startPoint": [0.6, 0, 0.8],)"
                              R"( "radius": 1, "sweepDegrees": 90})",
     {"start not perpendicular"}, std::nullopt},
    {"RadiusPastADouble", "{" UNIT_START R"(, "radius": 1e999, "sweepDegrees": 90})", {"not finite"}, std::nullopt},
    {"NormalPastADouble", R"({"center": [0, 0, 0], "normal": [0, -1e400, 0], "startDirection": [1, 0, 0],)"
                          R"( "radius": 1, "sweepDegrees": 90})",
     {"not finite"}, std::nullopt},
    {"TiltPastADouble", R"({"tilt": 2e308})", {"not finite"}, std::nullopt},
    // with a centre but no plane or no start in it: the arc is its centre
    {"ZeroNormal", R"({"center": [0, 0, 0], "normal": [0, 0, 0], "startDirection": [1, 0, 0], "radius": 1,)"
                   R"( "sweepDegrees": 90})",
     {"normal not unit"}, glm::dvec3(0, 0, 0), true},
    {"ZeroStartDirection", R"({"center": [0, 0, 0], "normal": [0, 0, 1], "startDirection": [0, 0, 0], "radius": 1,)"
                           R"( "sweepDegrees": 90})",
     {"start not perpendicular"}, std::nullopt, true},
    {"StartAlongNormal", R"({"center": [0, 0, 0], "normal": [0, 0, 1], "startDirection": [0, 0, -4], "radius": 1,)"
                         R"( "sweepDegrees": 90})",
     {"start not perpendicular"}, std::nullopt, true},
    {"StartPointAlongNormal", R"({"center": [0, 0, 0], "normal": [0, 0, 1], "startPoint": [0, 0, 2], "radius": 2,)"
                              R"( "sweepDegrees": 1})",
     {"start not perpendicular"}, std::nullopt, true},
    {"StartPointAtCentre", R"({"center": [1, 1, 1], "normal": [0, 0, 1], "startPoint": [1, 1, 1], "radius": 0,)"
                           R"( "sweepDegrees": 1})",
     {"zero radius", "start not perpendicular"}, std::nullopt, true},
    {"ZeroNormalAndStartAlongIt", R"({"center": [0, 0, 0], "normal": [0, 0, 0], "startDirection": [0, 0, 0],)"
                                  R"( "radius": 1, "sweepDegrees": 90})",
     {"normal not unit"}, glm::dvec3(0, 0, 0), true},
    // off the circle its radius gives: the radius kept, the start point's direction taken
    {"StartPointOffTheCircle", R"({"center": [0, 0, 0], "normal": [0, 0, 1], "startPoint": [0, 2, 0], "radius": 3,)"
                               R"( "sweepDegrees": 1})",
     {"start off circle"}, std::nullopt},
    {"StartPointOffTheCircleAndPlane", R"({"center": [0, 0, 0], "normal": [0, 0, 1], "startPoint": [0, 3, 4],)"
                                       R"( "radius": 1, "sweepDegrees": 1})",
     {"start not perpendicular", "start off circle"}, std::nullopt},
    {"IntegerPastADouble", "{\"radius\": 1" + std::string(400, '0') + "}", {"not finite"}, std::nullopt},
    // within the tolerances a printed arc meets, nothing is wrong
    {"SoundWithinRounding", R"({"center": [0, 0, 0], "normal": [0, 0, 1], "startDirection": [1, 0, 0.000001],)"
                            R"( "radius": 1, "sweepDegrees": 90})",
     {}, std::nullopt},
};

void PrintTo(const ProblemCase& row, std::ostream* out) { *out << row.name; }

class FlaggedArc : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(FlaggedArc, IsKeptWithItsProblems)
{
    const ProblemCase& row = GetParam();
    for (const auto& road : {readArcJson, readArcJsonSax}) {
        auto result = road(row.text, "hunt.json");
        ASSERT_TRUE(std::holds_alternative<ArcJsonFile>(result)) << std::get<ReadError>(result).message;
        const ArcJsonFile& file = std::get<ArcJsonFile>(result);
        ASSERT_EQ(file.arcs.size(), 1u);
        EXPECT_TRUE(file.skipped.empty());
        const JsonArc& arc = file.arcs[0];
        EXPECT_EQ(problemWords(arc.problems), row.words);
        EXPECT_EQ(arc.givenNormal, row.givenNormal);
        if (row.centreOnly) {
            // no plane or no start: both directions it lacks are zero, so it draws as its centre
            EXPECT_EQ(arc.arc.getStartPoint(), arc.arc.center);
            EXPECT_TRUE(arc.arc.normal == glm::dvec3(0.0) || arc.arc.startDir == glm::dvec3(0.0));
        } else if (arc.arc.isFinite()) {
            // placed as a real arc: unit directions at right angles
            EXPECT_NEAR(glm::length(arc.arc.normal), 1.0, 1e-15);
            EXPECT_NEAR(glm::length(arc.arc.startDir), 1.0, 1e-15);
            EXPECT_NEAR(glm::dot(arc.arc.normal, arc.arc.startDir), 0.0, 1e-15);
        }
    }
}

TEST(FlaggedArc, AStartPointOffTheCircleKeepsTheRadiusGiven)
{
    for (const auto& road : {readArcJson, readArcJsonSax}) {
        auto result = road(R"({"center": [1, 1, 0], "normal": [0, 0, 1], "startPoint": [1, 3, 0], "radius": 3,)"
                           R"( "sweepDegrees": 90})",
                           "hunt.json");
        ASSERT_TRUE(std::holds_alternative<ArcJsonFile>(result));
        const JsonArc& arc = std::get<ArcJsonFile>(result).arcs.at(0);
        expectSameArc(arc.arc, CircleArc({1, 1, 0}, {0, 1, 0}, {0, 0, 1}, 3, 90));
    }
}

INSTANTIATE_TEST_SUITE_P(Degenerate, FlaggedArc, ::testing::ValuesIn(problemCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FlaggedArc, APatchedNumberKeepsTheLinesOfWhatFollows)
{
    // the second arc's fault is told at its own line, though the first one's number was patched
    auto result = readArcJson("{\"radius\": -1e999}\n{\"radius\": \"x\"}\n{}", "hunt.json");
    ASSERT_TRUE(std::holds_alternative<ArcJsonFile>(result));
    const ArcJsonFile& file = std::get<ArcJsonFile>(result);
    ASSERT_EQ(file.arcs.size(), 2u);
    EXPECT_EQ(file.arcs[0].arc.radius, -HUGE_VAL);
    ASSERT_EQ(file.skipped.size(), 1u);
    EXPECT_EQ(file.skipped[0].line, 2);
    EXPECT_EQ(file.arcs[1].line, 3);
    // a number past a double inside a string is text, not a number
    auto named = readArcJson("{\"name\": \"1e999\", \"radius\": 2}", "hunt.json");
    ASSERT_TRUE(std::holds_alternative<ArcJsonFile>(named));
    EXPECT_EQ(std::get<ArcJsonFile>(named).arcs[0].problems, 0);
}
} // namespace
