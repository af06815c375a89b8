#include <gtest/gtest.h>

#include "ui/ReaderMessages.h"

#include <variant>

#include "io/GcodeReader.h"
#include "io/SvgReader.h"

namespace {
TEST(ReaderMessages, GivesThePanelsChineseWithThePlaceAndWhatTheMessageNamesKept)
{
    const struct {
        const char* name;
        const char* english;
        const char* chinese;
    } rows[] = {
        {"whole", "arcview: a.dxf:1: binary DXF is not supported; save the drawing as ASCII DXF\n",
         "arcview: a.dxf:1: 不支持二进制 DXF；请将图纸另存为 ASCII DXF\n"},
        {"noLine", "b.json: not a regular file", "b.json: 不是普通文件"},
        {"holes", "arcs.json:3: arc 1: \"radius\" must be a number, not a string",
         "arcs.json:3: 第 1 条圆弧：\"radius\" 必须是数字，而不是 a string"},
        {"column", "arcs.json:2:16: in arc 0: syntax error while parsing object key",
         "arcs.json:2:16: 第 0 条圆弧中：语法错误 while parsing object key"},
        {"leftOut", "arcs.json:5: arc 2: \"normal\" is zero (left out)", "arcs.json:5: 第 2 条圆弧：\"normal\" 为零（略去）"},
        {"colonInTheName", "dir: a/x.json:7: missing field \"normal\"", "dir: a/x.json:7: 缺少字段 \"normal\""},
        {"unknownKeptAsItIs", "x.json:0: No such file or directory (left out)", "x.json:0: No such file or directory (left out)"},
        {"narrowerFirst", "d.dxf:1: not a DXF file: it is empty", "d.dxf:1: 不是 DXF 文件：文件为空"},
        {"gcodeWord", "p.ngc:4: G38.2 is not read; passed over", "p.ngc:4: G38.2 不读取，已跳过"},
        {"wider", "d.dxf:1: not a DXF file: it should start with \"0\"",
         "d.dxf:1: 不是 DXF 文件：it should start with \"0\""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(panelReaderMessage(row.english), row.chinese) << row.name;
}

TEST(ReaderMessages, NamesWhatAFileLeftOutByItsReasonInChinese)
{
    EXPECT_EQ(panelSkippedLine("3 (non-uniform scale)"), "3（非均匀缩放）");
    EXPECT_EQ(panelSkippedLine("12 (splines, not circular arcs)"), "12（样条曲线，不是圆弧）");
    EXPECT_EQ(panelSkippedLine("2 (a reason of tomorrow)"), "2 (a reason of tomorrow)");
    EXPECT_EQ(panelSkippedLine("4 (elliptical arcs, not circular)"), "4（椭圆弧，不是圆弧）");
}

TEST(ReaderMessages, NamesADrawingsUnitInChineseWhereTheTableKnowsIt)
{
    EXPECT_EQ(panelWords("millimeters"), "毫米");
    EXPECT_EQ(panelWords("inches"), "英寸");
    EXPECT_EQ(panelWords("US survey feet"), "US survey feet");
    EXPECT_EQ(panelWords(""), "");
}

// A reader's refusal of a file, as the panel says it: not the English.
void expectRefusedInChinese(const std::variant<ArcFile, ReadError>& read, const std::string& place, const char* name)
{
    if (!std::holds_alternative<ReadError>(read)) {
        ADD_FAILURE() << name << " was read";
        return;
    }
    const std::string line = place + ":1: " + std::get<ReadError>(read).message;
    EXPECT_NE(panelReaderMessage(line), line) << name;
}

// Every fault the G-code and SVG readers refuse a file for, read from a file that has it: the
// panel says each in Chinese, so a reader's message changed without its row is caught here.
TEST(ReaderMessages, SaysEachGcodeAndSvgFaultInChinese)
{
    const struct {
        const char* name;
        const char* bytes;
    } gcode[] = {
        {"openComment", "G1 X1 (feed"},
        {"wordWithoutNumber", "G1 X"},
        {"numberOutOfRange", "G1 X1000000000000000000000000000000000000000000000000000000000000000000000"},
        {"notAWord", "G1 X1 $"},
        {"controlByte", "G1 X1 \x01"},
        {"divisionByZero", "G1 X[1/0]"},
        {"sqrtOfNegative", "G1 X[SQRT[-1]]"},
        {"bracketOpen", "G1 X[1+2"},
        {"unknownFunction", "G1 X[FOO[1]]"},
        {"atanWithoutDivisor", "G1 X[ATAN[1]]"},
        {"acosOutOfRange", "G1 X[ACOS[2]]"},
        {"lnOfZero", "G1 X[LN[0]]"},
        {"namedUndefined", "G1 X#<depth>"},
        {"parameterOutOfRange", "G1 X#99999"},
        {"parameterNotWhole", "G1 X#1.5"},
        {"assignmentWithoutValue", "#1"},
        {"negativeToAFraction", "G1 X[-2**0.5]"},
        {"owordWithoutKeyword", "o100"},
        {"owordNotAKeyword", "o100 jump"},
        {"ifWithoutCondition", "o100 if"},
        {"ifWithoutEndif", "o100 if [0]\nG1 X1"},
        {"callOfNoSub", "o<cut> call"},
        {"returnOutsideACall", "o100 return"},
        {"breakOutsideALoop", "o100 break"},
        {"neverEnds", "o100 while [1]\no100 endwhile"},
    };
    for (const auto& row : gcode)
        expectRefusedInChinese(readGcode(row.bytes, "p.ngc", 1000), "p.ngc", row.name);
    const struct {
        const char* name;
        const char* bytes;
    } svg[] = {
        {"notXml", "<svg"},
        {"notSvg", "<html/>"},
        {"badTransform", "<svg xmlns='http://www.w3.org/2000/svg'><g transform='spin(3)'/></svg>"},
    };
    for (const auto& row : svg)
        expectRefusedInChinese(readSvg(row.bytes, "p.svg"), "p.svg", row.name);
    const auto broken = readSvg("<svg xmlns='http://www.w3.org/2000/svg'><path d='M0 0 L1 1 Q'/></svg>", "p.svg");
    ASSERT_TRUE(std::holds_alternative<ArcFile>(broken));
    const std::vector<std::string>& warnings = std::get<ArcFile>(broken).warnings;
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(panelReaderMessage(warnings[0]), warnings[0]);
}
} // namespace
