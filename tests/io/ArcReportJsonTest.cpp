/*
 * Checks the JSON written for measured arcs, both as text and by reading it back. Arcs come from
 * settings, literals or parsed input, are measured into reports or gathered into an ArcFile, and
 * go out as one bare report, as a document with an "arcs" array, or as one compact line per arc.
 * The output is searched for exact fragments where layout or digits matter, parsed where only
 * values matter, and in the round-trip tests handed to the readers and compared with the arcs that
 * went in. Doubles are compared without tolerance, so neither writer nor reader may lose a digit.
 * The tests share no mutable state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "scene/ArcFromSettings.h"
#include "io/ArcReportJson.h"
#include "io/ArcJsonReader.h"

namespace {

using nlohmann::json;

// Both at() and get<double>() throw on a missing element or a null, so a short or non-numeric
// vector fails the test with an exception instead of comparing as zero. Elements past the third
// are ignored.
glm::dvec3 asVector(const json& value)
{
    return {value.at(0).get<double>(), value.at(1).get<double>(), value.at(2).get<double>()};
}

// An arc read back from a report against the arc reported: every double as it was, and what
// the file said of it.
void expectReadBack(const CircleArc& actual, const std::string& name, const std::optional<glm::vec3>& color,
                    const CircleArc& expected, const std::string& expectedName,
                    const std::optional<glm::vec3>& expectedColor)
{
    // Exact equality is deliberate here: a tolerance would hide a writer that rounds, which is
    // just what the round-trip tests are meant to catch.
    EXPECT_EQ(actual.center, expected.center);
    EXPECT_EQ(actual.normal, expected.normal);
    EXPECT_EQ(actual.startDir, expected.startDir);
    EXPECT_EQ(actual.radius, expected.radius);
    EXPECT_EQ(actual.sweepAngle, expected.sweepAngle);
    EXPECT_EQ(name, expectedName);
    EXPECT_EQ(color, expectedColor);
}

// Takes one arc through the whole chain, from settings to arc to measurements to text, and
// compares the parsed text with the report it came from. This form is a bare report with "arc" and
// "rectangle" at the top level, not wrapped in an "arcs" array.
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
    // Compared with the literal put into the settings, not with the report, so a sweep changed on
    // the way from settings to arc would show up too.
    EXPECT_EQ(arc.at("sweepDegrees").get<double>(), 123.4);
    EXPECT_EQ(arc.at("direction").get<std::string>(), "counterclockwise");
    const json& rectangle = document.at("rectangle");
    // Corners are matched by index, so their order is part of what is checked, not only the set of
    // points.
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
    // JSON has no NaN, so the sweep must come out as null for the text to stay parseable. The
    // measurement has to cope as well: a NaN sweep yields 0 segments.
    settings.sweepAngle = std::numeric_limits<double>::quiet_NaN();
    const std::string text = arcReportJson(measureArc(arcFromSettings(settings)));
    // The comma in the searched text marks where the number ends. Without it, a longer form such
    // as 0.45000000000000001 would match as well.
    EXPECT_NE(text.find("\"radius\": 0.45,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"sweepDegrees\": null"), std::string::npos) << text;
    EXPECT_NE(text.find("\"segments\": 0"), std::string::npos) << text;
}

// What --json FILE writes opens again as the same arcs: every double of the arc as it was, the
// name and the colour, and nothing the reader does not know.
TEST(ArcReportsJson, ReadsBackAsTheSameArcsNamesAndColours)
{
    // One third has no finite binary or decimal form, so it comes back equal only if enough digits
    // are written.
    const double third = 1.0 / 3.0;
    const glm::dvec3 tilted = glm::normalize(glm::dvec3(0.3, -0.4, 0.8));
    // The three cases differ on purpose: a named, coloured arc with large coordinates, a clockwise
    // one with neither name nor colour on a tilted plane, and a full circle facing -Z with a
    // two-byte UTF-8 character in its name. Near 4,000,000 a float steps by 0.25, so 4000000.375
    // survives only if doubles are kept throughout. Crossing the tilted normal with the X axis
    // gives a start direction perpendicular to that normal.
    const std::vector<SourcedReport> reports = {
        {measureArc(CircleArc({500000.125, 4000000.375, 12.5}, {0.6, 0.8, 0}, {0, 0, 1}, 17.25, 123.4)), "rim",
         glm::vec3(0.1f, 0.25f, 0.7f), {"drawings/part.dxf", 14, "ARC", "2A", "Rim", {"BOLT", "HEAD"}, 0}},
        {measureArc(CircleArc({-1, third, 2}, glm::normalize(glm::cross(tilted, glm::dvec3(1, 0, 0))), tilted,
                              0.45, -200)),
         "", std::nullopt, {"drawings/part.dxf", 40, "LWPOLYLINE", "3F", "0", {}, 1}},
        {measureArc(CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, -1}, 2, 360)), "hub \xc3\xa9", glm::vec3(0, 0, 1),
         {"arcs.json", 3, "JSON", "", "", {}, 0}},
    };
    const std::string text = arcReportsJson(reports);
    const json document = json::parse(text);
    ASSERT_EQ(document.at("arcs").size(), reports.size());
    const json& first = document.at("arcs").at(0);
    // Colours are floats, and 0.1f widened to double is about 0.10000000149. Equality with 0.1
    // therefore holds only if the digits are chosen for the float, not for the widened value.
    EXPECT_EQ(first.at("color"), json::parse("[0.1, 0.25, 0.7]"));
    EXPECT_NE(text.find("\"color\": [0.1, 0.25, 0.7]"), std::string::npos) << text;
    // Parsed objects compare without regard to key order, so this checks the content of the source
    // and not its layout.
    EXPECT_EQ(first.at("source"), json::parse(R"({"file": "drawings/part.dxf", "line": 14, "entity": "ARC",
        "index": 0, "handle": "2A", "layer": "Rim", "blockPath": ["BOLT", "HEAD"]})"));
    // An empty name and an absent colour leave their keys out altogether, rather than writing an
    // empty string or a null.
    EXPECT_FALSE(document.at("arcs").at(1).contains("name"));
    EXPECT_FALSE(document.at("arcs").at(1).contains("color"));

    auto result = readArcJson(text, "out.json");
    // The streamed message is evaluated only when the assertion fails, so std::get<ReadError>
    // cannot throw on a successful read. The same holds for warnings.front() on an empty list
    // below.
    ASSERT_TRUE(std::holds_alternative<ArcJsonFile>(result)) << std::get<ReadError>(result).message;
    const ArcJsonFile& read = std::get<ArcJsonFile>(result);
    EXPECT_TRUE(read.warnings.empty()) << read.warnings.front().message;
    // An ASSERT, because the loop below indexes read.arcs by the number of reports and would run
    // past the end if fewer came back.
    ASSERT_EQ(read.arcs.size(), reports.size());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(i);
        expectReadBack(read.arcs[i].arc, read.arcs[i].name, read.arcs[i].color, reports[i].report.arc,
                       reports[i].name, reports[i].color);
    }
}

// Scripts compare the report's text, so its layout is pinned here: a quarter of radius 2 on a
// drawing's layer, inside a block.
ArcFile quarterFile()
{
    ArcFile file;
    file.path = "part.dxf";
    // The block path is handed over by pointer, so it needs a named vector that lives through the
    // addArc call.
    const std::vector<std::string> bolt = {"BOLT"};
    addArc(file, CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2, 90), {{}, std::nullopt, 7, 0, "ARC", "1F", "Rim", &bolt});
    return file;
}

const char* const kQuarterDocument = R"({
  "arcs": [
    {
      "arc": {
        "center": [0.0, 0.0, 0.0],
        "startDirection": [1.0, 0.0, 0.0],
        "normal": [0.0, 0.0, 1.0],
        "radius": 2.0,
        "sweepDegrees": 90.0,
        "direction": "counterclockwise"
      },
      "rectangle": {
        "corners": [
          [0.0, 2.0, 0.0],
          [2.0, 0.0, 0.0],
          [2.414213562373095, 0.41421356237309503, 0.0],
          [0.4142135623730951, 2.414213562373095, 0.0]
        ],
        "width": 2.82842712474619,
        "height": 0.585786437626905,
        "area": 1.6568542494923801
      },
      "startPoint": [2.0, 0.0, 0.0],
      "endPoint": [0.0, 2.0, 0.0],
      "chordLength": 2.82842712474619,
      "arcLength": 3.141592653589793,
      "segments": 90,
      "source": {
        "file": "part.dxf",
        "line": 7,
        "entity": "ARC",
        "index": 0,
        "handle": "1F",
        "layer": "Rim",
        "blockPath": ["BOLT"]
      }
    }
  ]
}
)";

TEST(FileReports, DocumentKeepsItsLayoutWhetherWrittenWholeOrAsItGoes)
{
    const std::vector<ArcFile> files = {quarterFile()};
    EXPECT_EQ(fileReportsJson(files), kQuarterDocument);
    // The streaming writer is held to the same constant as the one that returns a string, so a
    // layout change has to be made to both.
    std::ostringstream streamed;
    writeFileReports(streamed, files, ReportLayout::Document);
    EXPECT_EQ(streamed.str(), kQuarterDocument);
    // With no files the array closes on its own line as [], without a line break inside.
    EXPECT_EQ(fileReportsJson({}), "{\n  \"arcs\": []\n}\n");
}

// What a drawing says beyond the entity comes after the block path, each only when said: the
// INSERTs (with a MINSERT's cell), why the drawing hides the arc at start, its unit. The copy
// button's report of the same arc says the same.
TEST(FileReports, SourceNamesTheInsertsWhatHidesTheArcAndTheUnitOnlyWhenThereAreAny)
{
    ArcFile file = quarterFile();
    const std::vector<std::string> path = {"FRAME", "BOLT"};
    // A row and column of -1 stand for an insert without a cell: the first is written with its
    // handle alone, the second with row 1 and column 2.
    const std::vector<InsertPlace> inserts = {{"3A", -1, -1}, {"3C", 1, 2}};
    addArc(file, CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2, 90),
           {{}, std::nullopt, 9, 1, "CIRCLE", "40", "Pins", &path, 0, &inserts, HiddenAtStart::LayerFrozen});
    // The unit belongs to the file, not to an arc, so both lines carry it, including the one for
    // the arc quarterFile() added.
    file.units = "millimeters";
    std::ostringstream lines;
    writeFileReports(lines, {file}, ReportLayout::Lines);
    const std::string text = lines.str();
    // Everything after the first newline, which is the second arc's line with its own line end;
    // the JSON parser accepts that trailing whitespace.
    const std::string second = text.substr(text.find('\n') + 1);
    // The two closing braces in the fragment show that the source is the last key of the line, and
    // that nothing stands between block path and unit when an arc has no inserts and is not
    // hidden.
    EXPECT_NE(text.find(R"("source":{"file":"part.dxf","line":7,"entity":"ARC","index":0,"handle":"1F","layer":"Rim",)"
                        R"("blockPath":["BOLT"],"units":"millimeters"}})"),
              std::string::npos)
        << text;
    const std::string source = R"("source":{"file":"part.dxf","line":9,"entity":"CIRCLE","index":1,"handle":"40",)"
                               R"("layer":"Pins","blockPath":["FRAME","BOLT"],"inserts":[{"handle":"3A"},)"
                               R"({"handle":"3C","row":1,"column":2}],"hidden":"layer frozen","units":"millimeters"}})";
    EXPECT_NE(second.find(source), std::string::npos) << second;
    const SourcedReport copied{measureArc(file.arcs[1].arc), "", std::nullopt, sourceOf(file, file.arcs[1])};
    // Compared as parsed values, since the copied report is laid out with indentation and the line
    // is compact.
    EXPECT_EQ(json::parse(arcReportsJson({copied})).at("arcs").at(0).at("source"),
              json::parse(second).at("source"));
}

TEST(FileReports, LinesAreTheDocumentsArcsOneALine)
{
    const std::vector<ArcFile> files = {quarterFile(), quarterFile()};
    std::ostringstream lines;
    writeFileReports(lines, files, ReportLayout::Lines);
    const json document = json::parse(fileReportsJson(files));
    std::istringstream text(lines.str());
    std::size_t count = 0;
    // The ASSERT_LT stops a surplus line before it is used as an index into the document; the
    // count after the loop catches a missing one.
    for (std::string line; std::getline(text, line); ++count) {
        ASSERT_LT(count, 2u) << line;
        // A check for blanks anywhere works only because no string in these arcs contains one. A
        // hidden reason such as "layer frozen" would trip it.
        EXPECT_EQ(line.find_first_of(" \t"), std::string::npos) << line;
        EXPECT_EQ(json::parse(line), document.at("arcs").at(count));
    }
    EXPECT_EQ(count, 2u);
    // Checked separately because getline returns the last line alike with or without its newline.
    EXPECT_EQ(lines.str().back(), '\n');
}

// --ndjson's lines open as a file of arcs: the same doubles, names and colours, and nothing
// the reader does not know.
TEST(FileReports, LinesReadBackAsAnNdjsonFileOfTheSameArcs)
{
    ArcFile file;
    file.path = "a.json";
    const glm::dvec3 tilted = glm::normalize(glm::dvec3(0.3, -0.4, 0.8));
    const std::vector<std::string> blocks = {"A", "B"};
    addArc(file, CircleArc({500000.125, 4000000.375, 12.5}, {0.6, 0.8, 0}, {0, 0, 1}, 17.25, 123.4),
           {"rim", glm::vec3(0.1f, 0.25f, 0.7f), 1, 0, "JSON", "", ""});
    addArc(file, CircleArc({-1, 1.0 / 3.0, 2}, glm::normalize(glm::cross(tilted, glm::dvec3(1, 0, 0))), tilted, -0.45, -200),
           {{}, std::nullopt, 40, 1, "LWPOLYLINE", "3F", "0", &blocks});
    addArc(file, CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, -1}, 2, 0),
           {"hub \"\xc3\xa9\"", glm::vec3(0, 0, 1), 3, 2, "JSON", "", ""});
    // The expected values are the arcs as the file holds them after addArc, not the literals
    // above. They cover a negative radius with a negative sweep, a sweep of 0, and a name whose
    // quotes must be escaped.
    const std::vector<FileArc>& arcs = file.arcs;
    std::ostringstream lines;
    writeFileReports(lines, {file}, ReportLayout::Lines);

    const auto result = readArcBytes(lines.str(), "out.ndjson");
    ASSERT_TRUE(std::holds_alternative<ArcFile>(result)) << std::get<ReadError>(result).message;
    const ArcFile& read = std::get<ArcFile>(result);
    EXPECT_TRUE(read.warnings.empty()) << read.warnings.front();
    ASSERT_EQ(read.arcs.size(), arcs.size());
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        SCOPED_TRACE(i);
        expectReadBack(read.arcs[i].arc, nameOf(read, read.arcs[i]), read.arcs[i].color, arcs[i].arc,
                       nameOf(file, arcs[i]), arcs[i].color);
        // The reader reports where it found the arc in the text it was given, counted from 1, and
        // not the line written in the source. The second arc gives 2, although its report says 40.
        EXPECT_EQ(read.arcs[i].source.line, static_cast<int>(i) + 1);
    }
}

// An exported stream of steps opens again with the same steps: each arc its own, each step its
// label (written once, on the step's first arc), whether written whole or a line an arc. An arc
// of step 0 (sent before the first step) stays one of step 0.
TEST(FileReports, StepsAndTheirLabelsReadBack)
{
    ArcFile file;
    file.path = "client";
    // The list holds a repeated step, gaps, and 2^53, the end of the range in which a double holds
    // every whole number. Radii of 1 to 5 keep the arcs distinct.
    const std::int64_t steps[] = {0, 3, 3, 7, 9007199254740992};
    for (const std::int64_t step : steps)
        addArc(file, CircleArc({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1 + static_cast<double>(file.arcs.size()), 90),
               {{}, std::nullopt, 1, 0, "JSON", "", "", nullptr, step});
    // One entry for each distinct step, in order. Step 3 has a label that needs escaping, while
    // step 7 has an empty one that must come back as a step with no label, not vanish.
    file.steps = {{0, ""}, {3, "after \"trimming\" 100%"}, {7, ""}, {9007199254740992, "last"}};

    std::ostringstream lines;
    writeFileReports(lines, {file}, ReportLayout::Lines);
    const std::pair<const char*, std::string> texts[] = {{"out.json", fileReportsJson({file})},
                                                         {"out.ndjson", lines.str()}};
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        const auto result = readArcBytes(text, name);
        ASSERT_TRUE(std::holds_alternative<ArcFile>(result)) << std::get<ReadError>(result).message;
        const ArcFile& read = std::get<ArcFile>(result);
        EXPECT_TRUE(read.warnings.empty()) << read.warnings.front();
        ASSERT_EQ(read.arcs.size(), file.arcs.size());
        for (std::size_t i = 0; i < file.arcs.size(); ++i)
            EXPECT_EQ(read.arcs[i].step, file.arcs[i].step) << i;
        EXPECT_EQ(read.steps, file.steps);
    }
    const json document = json::parse(fileReportsJson({file}));
    // Index 1 is the first arc of step 3 and carries the label; index 2 is the second arc of that
    // step and must not repeat it.
    EXPECT_EQ(document.at("arcs").at(1).at("stepLabel"), "after \"trimming\" 100%");
    EXPECT_FALSE(document.at("arcs").at(2).contains("stepLabel")) << "said once a step";
    EXPECT_FALSE(document.at("arcs").at(0).contains("stepLabel"));
}

TEST(FileReports, AFileWithoutStepsWritesNone)
{
    ArcFile file = quarterFile();
    const json document = json::parse(fileReportsJson({file}));
    // The quarter arc is added without a step, and no step is written for it, so the reader has
    // nothing from which to build a list of steps.
    EXPECT_FALSE(document.at("arcs").at(0).contains("step"));
    const auto read = readArcBytes(fileReportsJson({file}), "out.json");
    ASSERT_TRUE(std::holds_alternative<ArcFile>(read));
    EXPECT_TRUE(std::get<ArcFile>(read).steps.empty()) << "and reads back as a file without steps";
}

// A flagged arc's report says what is wrong after its measurements, on one line each, and a
// sound one's says nothing of it; both read back without a warning.
TEST(FileReports, ProblemsAndTheGivenNormalOnlyWhereThereAreAny)
{
    auto result = readArcBytes("{\"center\": [0, 0, 0], \"normal\": [0, 0, 2], \"startDirection\": [1, 0, 0], "
                               "\"radius\": 0, \"sweepDegrees\": 90}\n{\"radius\": 2}\n",
                               "hunt.ndjson");
    ASSERT_TRUE(std::holds_alternative<ArcFile>(result));
    const std::vector<ArcFile> files = {std::get<ArcFile>(result)};
    const std::string text = fileReportsJson(files);
    // Searching across line breaks pins order and indentation together: problems, then the given
    // normal, between the segments and the source.
    EXPECT_NE(text.find("      \"segments\": 90,\n      \"problems\": [\"zero radius\", \"normal not unit\"],\n"
                        "      \"givenNormal\": [0.0, 0.0, 2.0],\n      \"source\": {"),
              std::string::npos)
        << text;
    const json document = json::parse(text);
    // The arc itself carries the normal at unit length, while the length of 2 it was given
    // survives only in givenNormal.
    EXPECT_EQ(document.at("arcs").at(0).at("arc").at("normal"), json::parse("[0.0, 0.0, 1.0]"));
    EXPECT_FALSE(document.at("arcs").at(1).contains("problems"));
    EXPECT_FALSE(document.at("arcs").at(1).contains("givenNormal"));
    // what the panel copies of each is that arc of the document alone
    for (std::size_t i = 0; i < 2; ++i) {
        const json alone = json::parse(fileArcReportJson(files[0], i));
        EXPECT_EQ(alone.at("arcs").at(0), document.at("arcs").at(i));
    }
    std::ostringstream lines;
    writeFileReports(lines, files, ReportLayout::Lines);
    EXPECT_EQ(lines.str().substr(0, lines.str().find('\n')).find("\"problems\":[\"zero radius\",\"normal not unit\"],"
                                                               "\"givenNormal\":[0.0,0.0,2.0]"),
              lines.str().find("\"problems\""));
    auto again = readArcBytes(text, "out.json");
    ASSERT_TRUE(std::holds_alternative<ArcFile>(again));
    EXPECT_TRUE(std::get<ArcFile>(again).warnings.empty());
    // Only the zero radius is flagged on the second reading: the normal was written at unit
    // length, so that problem is gone from the arc read back.
    EXPECT_EQ(std::get<ArcFile>(again).arcs[0].problems, arc_problem::zeroRadius);
}

// Only a helix's arc says its rise, after its sweep: every other report reads as it always did.
// Both JSON readers take it back, the one for clean files and the one that reads past a fault.
TEST(FileReports, ARiseOnlyOnAHelixAndBackAsItWas)
{
    // a G2 two turns down 3: counter-clockwise about its normal, -Z, along which it rises 3
    auto result = readArcBytes("G0 X1 Y0 Z0\nG2 X1 Y0 Z-3 I-1 P2\nG3 X-1 Y0 R1\n", "helix.ngc");
    ASSERT_TRUE(std::holds_alternative<ArcFile>(result));
    const std::vector<ArcFile> files = {std::get<ArcFile>(result)};
    const std::string text = fileReportsJson(files);
    EXPECT_NE(text.find("\"sweepDegrees\": 720.0,\n        \"rise\": 3.0,\n        \"direction\": \"counterclockwise\""),
              std::string::npos)
        << text;
    const json document = json::parse(text);
    // Two full turns bring the arc back to X1 Y0, so only Z tells the end from the start: a rise
    // of 3 along -Z ends at -3.
    EXPECT_EQ(document.at("arcs").at(0).at("endPoint"), json::parse("[1.0, 0.0, -3.0]")) << "the helix's real end";
    EXPECT_FALSE(document.at("arcs").at(1).at("arc").contains("rise"));
    std::ostringstream lines;
    writeFileReports(lines, files, ReportLayout::Lines);
    // the last arc's fault sends the document to the reader that reads past it
    const std::string faulty = text.substr(0, text.rfind("\n  ]")) + ",\n    {\"radius\": true}\n  ]\n}\n";
    // The faulty text is the clean document cut before the bracket that closes "arcs", with one
    // more entry whose radius is a boolean, then closed again.
    const std::pair<const char*, std::string> writings[] = {
        {"clean.json", text}, {"lines.ndjson", lines.str()}, {"faulty.json", faulty}};
    for (const auto& [name, written] : writings) {
        auto again = readArcBytes(written, name);
        ASSERT_TRUE(std::holds_alternative<ArcFile>(again)) << name;
        const ArcFile& read = std::get<ArcFile>(again);
        // Two arcs are expected from the faulty text as well: its third entry is dropped with a
        // single warning, and the sound arcs before it keep their rise.
        ASSERT_EQ(read.arcs.size(), 2u) << name;
        EXPECT_EQ(read.arcs[0].rise, 3.0) << name;
        // A report without a rise reads back as 0, the value of a flat arc.
        EXPECT_EQ(read.arcs[1].rise, 0.0) << name;
        EXPECT_EQ(read.warnings.size(), written == faulty ? 1u : 0u) << name;
    }
}

} // namespace
