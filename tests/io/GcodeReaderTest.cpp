// The G-code reader through readArcBytes, as the viewer opens a .ngc: what a controller's modal
// state does to an arc, the findings on an arc, the moves left out and the lines refused.
// Where each arc lies is checked against LinuxCNC's rs274 in gcode_against_rs274.py.
#include "io/ArcFile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// A file the reader refuses is reported here with its line and message. std::get then throws
// bad_variant_access, which ends the test before it can look at arcs that are not there.
ArcFile read(const std::string& text)
{
    // The kind is settled by the .ngc name, since plain G-code under a .txt name is refused below.
    // The same name also heads the warnings the tests compare.
    auto result = readArcBytes(text, "part.ngc");
    if (const auto* error = std::get_if<ReadError>(&result))
        ADD_FAILURE() << error->line << ": " << error->message;
    return std::get<ArcFile>(std::move(result));
}

// The coordinates come out of sums of offsets and unit conversions, so each is compared within
// 1e-9 rather than exactly.
void expectNear(const glm::dvec3& got, const glm::dvec3& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.z, want.z, 1e-9);
}

// One program that must give a single arc, and where that arc must lie. The direction is held by
// the normal, by the right-hand rule, so sweep is positive for G2 and G3 alike.
struct ArcCase {
    const char* name;
    std::string text;
    // For a helix, end is the true end brought back into the start's plane; the climb is kept
    // apart in rise.
    glm::dvec3 center, start, end, normal;
    // In degrees, whole turns included: P3 on a full circle gives 3 * 360 = 1080.
    double sweep;
    std::string label; // the arc's name
    double rise = 0;   // along the arc's normal
};

// gtest prints a parameter through this, so a failure shows the case's name instead of its bytes.
std::ostream& operator<<(std::ostream& out, const ArcCase& c) { return out << c.name; }

// Two rows need arithmetic. In inches_kept_after_g21 the start is X1 inch; after G21 the words are
// millimetres, so Y25.4 and R25.4 come back as 1 in the inches the file began with. In
// work_and_g92_offsets, G55 puts X0 at 100 and G92 X10 renames that point 10, an offset of 90 in
// all; X8 then lies at 98 and I-2 puts the centre at 100 - 2 = 98.
const ArcCase arcCases[] = {
    {"offsets_clockwise", "G0 X0 Y0\nG2 X10 Y0 I5 J0\n", {5, 0, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, -1}, 180, ""},
    {"short_r_counterclockwise", "G0 X10 Y0\nG3 X0 Y10 R10\n", {0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 1}, 90, ""},
    {"negative_r_long_way", "G0 X10 Y0\nG3 X0 Y10 R-10\n", {10, 10, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 1}, 270, ""},
    {"full_turn_and_p", "G0 X1 Y0\nG3 X1 Y0 I-1 J0 P3\n", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1080, ""},
    // a helix's arc lies in its start's plane; it climbs along its normal, which G2 turns down
    {"helix_rises", "G0 X1 Y0 Z0\nG3 X-1 Y0 Z4 I-1\n", {0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, 180, "", 4},
    {"clockwise_helix_down", "G0 X1 Y0 Z2\nG2 X-1 Y0 Z-1 I-1\n", {0, 0, 2}, {1, 0, 2}, {-1, 0, 2}, {0, 0, -1}, 180, "", 3},
    {"g19_helix_p2", "G19 G0 X5 Y1 Z0\nG3 Y1 Z0 X3 J-1 P2\n", {5, 0, 0}, {5, 1, 0}, {5, 1, 0}, {1, 0, 0}, 720, "", -2},
    {"g18_plane_i_k", "G18 G0 X0 Z0\nG3 X0 Z10 I0 K5\n", {0, 0, 5}, {0, 0, 0}, {0, 0, 10}, {0, 1, 0}, 180, ""},
    {"g19_plane_j_k", "G19 G0 Y0 Z0\nG2 Y2 Z0 J1 K0\n", {0, 1, 0}, {0, 0, 0}, {0, 2, 0}, {-1, 0, 0}, 180, ""},
    {"absolute_centre", "G90.1 G0 X5 Y0\nG3 X5 Y0 I4 J0\n", {4, 0, 0}, {5, 0, 0}, {5, 0, 0}, {0, 0, 1}, 360, ""},
    {"incremental_moves", "G91 G0 X5 Y5\nG3 X-2 Y2 I-2\n", {3, 5, 0}, {5, 5, 0}, {3, 7, 0}, {0, 0, 1}, 90, ""},
    {"inches_kept_after_g21", "G20 G0 X1 Y0\nG21\nG3 X0 Y25.4 R25.4\n", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 90, ""},
    {"work_and_g92_offsets", "G10 L2 P2 X100 Y0\nG55 G0 X0 Y0\nG92 X10 Y0\nG3 X8 Y2 I-2\n", {98, 0, 0}, {100, 0, 0},
     {98, 2, 0}, {0, 0, 1}, 90, ""},
    {"end_off_circle_drawn_and_named", "G0 X0 Y0\nG2 X10.5 Y0 I5 J0\n", {5, 0, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, -1}, 180,
     "end off circle by 0.5"},
};

class GcodeArcs : public testing::TestWithParam<ArcCase> {};

TEST_P(GcodeArcs, PlaceTheArcAsTheControllerDoes)
{
    const ArcCase& c = GetParam();
    const ArcFile file = read(c.text);
    // Fatal, because the next line takes arcs[0].
    ASSERT_EQ(file.arcs.size(), 1u);
    const FileArc& arc = file.arcs[0];
    // With R there are two possible centres. From (10, 0) to (0, 10), R10 takes (0, 0) and turns
    // 90 degrees, while R-10 takes (10, 10) and goes the long way, 270.
    expectNear(arc.arc.center, c.center);
    expectNear(arc.arc.getStartPoint(), c.start);
    // The end is the one on the circle, not the one programmed: with centre 5 and radius 5, X10.5
    // is drawn at X10 and the missing 0.5 goes into the name.
    expectNear(arc.arc.getEndPoint(), c.end);
    // A half circle has the same centre and ends in both directions, so in those rows the normal
    // alone tells G2 from G3.
    expectNear(arc.arc.normal, c.normal);
    EXPECT_NEAR(arc.arc.sweepAngle, c.sweep, 1e-9);
    EXPECT_EQ(nameOf(file, arc), c.label);
    // Measured along the normal, not along the axis: G2 from Z2 to Z-1 has its normal down, so it
    // rises 3, while G19 G3 from X5 to X3 has its normal along +X and rises -2.
    EXPECT_NEAR(arc.rise, c.rise, 1e-9);
    // rfind from position 0 is a test for the prefix. The whole value is compared, so a row
    // without that label must have no finding at all.
    EXPECT_EQ(arc.problems, c.label.rfind("end off", 0) == 0 ? arc_problem::endOffCircle : 0);
    // The streamed front() is evaluated only when the check fails, that is when there is a warning
    // to show.
    EXPECT_TRUE(file.warnings.empty()) << file.warnings.front();
}

// gtest builds the test's name from this string, so a case name must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GcodeArcs, testing::ValuesIn(arcCases),
                         [](const testing::TestParamInfo<ArcCase>& info) { return std::string(info.param.name); });

TEST(GcodeReader, TellsEachArcsLineNumberUnitAndContextLines)
{
    const ArcFile file = read("%\n(part) G21\nN10 G0 X1 Y0 ; over\nN20 G1 X2\nN30 G3 X-2 Y0 R2\nX2 Y0 R2\nM30\nG3 X0 Y2 R2\n");
    ASSERT_EQ(file.arcs.size(), 2u);
    const ArcSource first = sourceOf(file, file.arcs[0]);
    EXPECT_EQ(first.line, 5);
    EXPECT_EQ(first.handle, "N30");
    EXPECT_EQ(first.entity, "G3");
    EXPECT_EQ(first.units, "millimeters");
    // the motion mode carries on to a line of axis words alone; nothing after M30 is read
    EXPECT_EQ(sourceOf(file, file.arcs[1]).handle, "");
    EXPECT_EQ(sourceOf(file, file.arcs[1]).line, 6);
    // The two straight moves, N10 and N20; the arcs do not appear among the context lines.
    ASSERT_EQ(file.lines.size(), 2u);
    // The layer is an index into the file's texts, not a string of its own.
    EXPECT_EQ(file.texts.text(file.lines[0].layer), "G0");
    // a traverse is drawn faint, a feed move firm
    EXPECT_TRUE(file.lines[0].faint);
    EXPECT_FALSE(file.lines[1].faint);
    expectNear(file.lines[1].end, {2, 0, 0});
    // A program with neither G20 nor G21 has no unit; none is assumed for it.
    EXPECT_EQ(read("G0 X1\n").units, "");
    // A line number of eight digits must come back whole, with no digit rounded or cut off.
    const ArcFile numbered = read("G0 X1 Y0\nN12345678 G3 X-1 Y0 R1\n");
    EXPECT_EQ(sourceOf(numbered, numbered.arcs.at(0)).handle, "N12345678");
}

TEST(GcodeReader, NamesAnUnknownWordOnceAndPassesItOver)
{
    const ArcFile file = read("G0 X0 Y0\nG38.2 Z-1 A5\nG38.2 A3\nF#5400\n#5221 = 5\nG3 X0 Y0 I1\n");
    EXPECT_EQ(file.arcs.size(), 1u);
    EXPECT_EQ(file.warnings, (std::vector<std::string>{"part.ngc:2: the word A is not read; passed over",
                                                        "part.ngc:2: G38.2 is not read; passed over",
                                                        "part.ngc:4: #5400 is not read; passed over",
                                                        "part.ngc:5: setting #5221 is not read; passed over"}));
}

// The X ends of the straight moves in the order they were run, which is enough to show the path
// taken through subs and loops. Arcs are held elsewhere and leave no entry.
std::vector<double> endsAlongX(const ArcFile& file)
{
    std::vector<double> xs;
    for (const ContextLine& line : file.lines)
        xs.push_back(line.end.x);
    return xs;
}

TEST(GcodeReader, SetsALinesParametersOnceTheWholeLineIsRead)
{
    const ArcFile file = read("#1 = 2\n#1 = 3 #2 = #1 G0 X#1 Y#2\nG0 X#1 Y#2\n");
    ASSERT_EQ(file.lines.size(), 2u);
    expectNear(file.lines[0].end, {2, 0, 0});
    expectNear(file.lines[1].end, {3, 2, 0});
}

TEST(GcodeReader, ReadsTheParametersOfTheModalState)
{
    // the words are read before the line's G55 is in force, as in LinuxCNC: #5220 is still G54's 1
    const ArcFile file = read("G10 L2 P2 X7\nG55 G0 X#5241 Y#5220\nG0 X[#5420 + 1] Y#5220\n");
    ASSERT_EQ(file.lines.size(), 2u);
    // #5241 is G55's own X offset, 7, and the word is measured from G55's origin, also at 7, so
    // the move ends at 14.
    expectNear(file.lines[0].end, {14, 1, 0});
    // #5420 is the position within G55, 7 and not 14: 7 + 1 from the origin at 7 gives 15. By now
    // G55 is in force, so #5220 reads 2.
    expectNear(file.lines[1].end, {15, 2, 0});
}

// rs274's ends for the same lines: a missing word keeps the tool's own polar value, and under
// G91 both add to it, about the program's origin
TEST(GcodeReader, PlacesPolarWordsAsLinuxCnc)
{
    const ArcFile file = read("G0 X2 Y0\nG91 G1 @-.5 ^90\nG90 G1 @3 ^45\nG1 X1\nG1 @1\nG91 G1 ^90\n"
                              "G90 G10 L2 P1 X1\nG1 @1 ^0\n");
    const std::vector<glm::dvec3> ends = {{2, 0, 0},      {0, 1.5, 0},       {2.12132, 2.12132, 0}, {1, 2.12132, 0},
                                          {0.4264, 0.9045, 0}, {-0.9045, 0.4264, 0}, {2, 0, 0}};
    ASSERT_EQ(file.lines.size(), ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // The wanted ends are written to four or five decimals, hence the wider tolerance.
        EXPECT_NEAR(file.lines[i].end.x, ends[i].x, 1e-4) << i;
        EXPECT_NEAR(file.lines[i].end.y, ends[i].y, 1e-4) << i;
    }
}

TEST(GcodeReader, CallsSubroutinesWithArgumentsAndLocals)
{
    // The first call draws with 2 and returns 4, which #<_value> hands to the next move; the
    // second draws with 3, and the caller's #1 is still 7 after it. X50 and X100 must not appear:
    // M2 ends the program before the first, and return leaves the sub before the second.
    const ArcFile file = read("o<arc> call [2]\n"      // defined after the call, as LinuxCNC finds it
                              "G0 X#<_value> Y0\n"
                              "#1 = 7\n"
                              "o<arc> call [3]\n"
                              "G0 X#1\n"             // the caller's #1 again
                              "M2\n"
                              "o<other> sub\n"
                              "  G0 X50\n"
                              "o<other> endsub\n"
                              "o<arc> sub\n"
                              "  #<r> = #1\n"
                              "  G0 X#<r> Y0\n"
                              "  G3 X-#<r> Y0 R#<r>\n"
                              "  o<arc> return [#<r> * 2]\n"
                              "  G0 X100\n"
                              "o<arc> endsub\n");
    ASSERT_EQ(file.arcs.size(), 2u);
    EXPECT_NEAR(file.arcs[0].arc.radius, 2, 1e-12);
    EXPECT_NEAR(file.arcs[1].arc.radius, 3, 1e-12);
    // An arc drawn in a sub is placed at its line in the sub's body, not at the call.
    EXPECT_EQ(sourceOf(file, file.arcs[1]).line, 13);
    EXPECT_EQ(endsAlongX(file), (std::vector<double>{2, 4, 3, 7}));
    EXPECT_TRUE(file.warnings.empty()) << file.warnings.front();
}

TEST(GcodeReader, RunsLoopsAndBranchesAsLinuxCnc)
{
    // The do loop raises #2 from an unset 0: 1 moves to 21, 2 continues, 3 moves to 23 and 4
    // breaks, the one way out of while [1]. A branch not taken is not evaluated, or #<undefined>
    // would be a fault. A repeat of 0 runs its body not even once.
    const ArcFile file = read("#1 = 0\n"
                              "o1 while [#1 LT 3]\n"
                              "  G0 X#1\n"
                              "  #1 = [#1 + 1]\n"
                              "o1 endwhile\n"
                              "o2 repeat [2]\n"
                              "  G0 X10\n"
                              "o2 endrepeat\n"
                              "o3 do\n"
                              "  #2 = [#2 + 1]\n"
                              "  o4 if [#2 EQ 2]\n"
                              "    o3 continue\n"
                              "  o4 elseif [#2 EQ 4]\n"
                              "    o3 break\n"
                              "  o4 else\n"
                              "    G0 X[20 + #2]\n"
                              "  o4 endif\n"
                              "o3 while [1]\n"
                              "o5 if [0]\n"
                              "  G0 X#<undefined>\n"
                              "o5 elseif [0]\n"
                              "o5 else\n"
                              "  G0 X30\n"
                              "o5 endif\n"
                              "o6 repeat [0]\n"
                              "  G0 X99\n"
                              "o6 endrepeat\n");
    EXPECT_EQ(endsAlongX(file), (std::vector<double>{0, 1, 2, 10, 10, 21, 23, 30}));
}

TEST(GcodeReader, RefusesAProgramThatNeverEndsAtTheBlockPastTheBound)
{
    ReadOptions options;
    // A low bound keeps the test quick. The first pass over the loop is not counted, just the
    // blocks run again.
    options.maxGcodeRepeats = 1000;
    const auto result = readArcBytes("G0 X0\no1 while [1]\n  G1 X1\no1 endwhile\n", "part.ngc", options);
    ASSERT_TRUE(std::holds_alternative<ReadError>(result));
    // lines 2-4 are read once, then 1000 times again in the order 2, 3, 4
    EXPECT_EQ(std::get<ReadError>(result).line, 2 + 1000 % 3);
    EXPECT_EQ(std::get<ReadError>(result).message,
              "more than 1000 blocks run again by loops and calls: a program that never ends is not drawn");
}

TEST(GcodeReader, LeavesOutArcsAControllerRefusesAndCountsThem)
{
    // R3 reaches across at most 6 and R4 at most 8, both short of a chord of 10 or more. K is no
    // centre offset in the XY plane. The last arc's chord from X0 Y0 is about 1.41, within 2R = 2,
    // so it is kept.
    const ArcFile file = read("G0 X0 Y0\nG2 X10 Y0 R3\nG2 X20 Y0 R4\nG2 X0 Y0 K4\nG3 X1 Y1 R1\n");
    EXPECT_EQ(file.arcs.size(), 1u);
    EXPECT_EQ(file.skipped, (std::map<std::string, int>{{"an R arc whose chord is longer than 2R", 2},
                                                        {"an arc with neither R nor a centre offset", 1}}));
    EXPECT_EQ(file.warnings, (std::vector<std::string>{
                                 "part.ngc:2: an R arc whose chord is longer than 2R (left out)",
                                 "part.ngc:4: an arc with neither R nor a centre offset (left out)"}));
}

TEST(GcodeReader, TakesAGcodeNameOnlyForBytesOfNoOtherKind)
{
    // The name says G-code but the bytes are JSON, and the bytes win; the DXF named .tap goes the
    // same way.
    const auto json = readArcBytes(R"({"arcs": [{"center": [0, 0, 0], "radius": 1}]})", "old.nc");
    ASSERT_TRUE(std::holds_alternative<ArcFile>(json));
    EXPECT_EQ(sourceOf(std::get<ArcFile>(json), std::get<ArcFile>(json).arcs.at(0)).entity, "JSON");
    const auto dxf = readArcBytes("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n", "old.tap");
    EXPECT_TRUE(std::holds_alternative<ArcFile>(dxf));
    // Without a G-code name, the same kind of text that is read as part.ngc is refused.
    const auto neither = readArcBytes("G0 X1\n", "toolpath.txt");
    EXPECT_EQ(std::get<ReadError>(neither).message, "not a JSON, DXF, SVG or G-code file arcview can read");
    // --format names the kind whatever the name, and a JSON document so read is a G-code fault
    ReadOptions gcode;
    gcode.format = FileFormat::Gcode;
    const auto named = readArcBytes("G2 X2 Y0 I1 J0\n", "toolpath.txt", gcode);
    ASSERT_TRUE(std::holds_alternative<ArcFile>(named));
    EXPECT_EQ(std::get<ArcFile>(named).arcs.size(), 1u);
    // With the kind given, the bytes are not asked what they are, so the brace is met as G-code
    // and refused.
    EXPECT_TRUE(std::holds_alternative<ReadError>(readArcBytes("{\"arcs\": []}", "old.nc", gcode)));
}

// A program the reader must refuse, with the line, counted from 1, and the exact message.
struct FaultCase {
    const char* name;
    std::string text;
    int line;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.name; }

const FaultCase faultCases[] = {
    {"open_comment", "G0 X1\nG1 (to the edge\n", 2, "a comment '(' without its ')'"},
    {"letter_without_number", "G0 X\n", 1, "the word X without a number"},
    {"number_out_of_range", "G0 Y1\nG1 X" + std::string(70, '9') + "\n", 2, "the word X with a number out of range"},
    {"not_a_word", "G0 X1 $\n", 1, "'$' is not a G-code word"},
    {"nul_byte", std::string("G0 X1\n\nG1 X2\0\n", 14), 3, "byte 0 is not a G-code word"},
    {"long_line", "G0 X1\n(" + std::string(70'000, 'a') + ")\n", 2, "a line longer than the 65536 bytes arcview reads"},
    {"expression_fault", "G0 X1\nG1 X[1/0]\n", 2, "division by zero"},
    {"sub_not_in_file", "G0 X1\no<tool> call [1]\n", 2,
     "o<tool> call of a subroutine that is not in the file after it nor passed before it"},
    // LinuxCNC looks ahead of a call for a sub it has not passed, not behind it
    {"sub_before_but_not_passed", "o<b> call\nM2\no<a> sub\nG0 X1\no<a> endsub\no<b> sub\no<a> call\no<b> endsub\n", 7,
     "o<a> call of a subroutine that is not in the file after it nor passed before it"},
    {"if_without_endif", "o1 if [0]\nG0 X1\n", 1, "o1 if without its endif"},
    {"sub_without_endsub", "G0 X1\no1 sub\nG0 X1\n", 2, "o1 sub without its endsub"},
    {"calls_too_deep", "o1 sub\no1 call\no1 endsub\no1 call\n", 2, "calls nested more than 9 deep, as LinuxCNC allows"},
    {"endwhile_without_while", "G0 X1\no1 endwhile\n", 2, "o1 endwhile without its while"},
    {"return_outside_call", "o1 return [2]\n", 1, "o1 return outside a call"},
    {"break_outside_loop", "o1 repeat [2]\no2 break\no1 endrepeat\n", 2, "o2 break outside its loop"},
    {"local_of_a_call", "o1 sub\n#<r> = 1\no1 endsub\no1 call\nG0 X#<r>\n", 5, "named parameter #<r> not defined"},
};

class GcodeFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(GcodeFaults, RefuseTheFileAtTheLine)
{
    const FaultCase& c = GetParam();
    auto result = readArcBytes(c.text, "part.nc");
    // One fault refuses the whole file, even where good moves come before it; no partial ArcFile
    // is returned.
    ASSERT_TRUE(std::holds_alternative<ReadError>(result));
    EXPECT_EQ(std::get<ReadError>(result).line, c.line);
    EXPECT_EQ(std::get<ReadError>(result).message, c.message);
}

INSTANTIATE_TEST_SUITE_P(Cases, GcodeFaults, testing::ValuesIn(faultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

} // namespace
