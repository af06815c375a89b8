// The text of the reports' numbers and strings, which scripts compare and which must read back
// as the same doubles, and the two layouts.
#include "io/JsonText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

namespace {

// A double and the exact text it must give.
struct NumberCase {
    const char* name;
    double value;
    const char* text;
};

// gtest finds this by the argument's type, so it has to stay in the namespace of NumberCase.
void PrintTo(const NumberCase& row, std::ostream* out) { *out << row.name; }

// The rows sit on both sides of the changes of layout: 15 whole digits are still plain and 16 take
// an exponent, 0.0001 is plain and 0.00001234 is not. A whole number keeps its .0, except in a
// form like 1e+20. JSON has no text for NaN or the infinities, so they become null.
const NumberCase numberCases[] = {
    {"whole", 3.0, "3.0"},
    {"negativeZero", -0.0, "-0.0"},
    {"zero", 0.0, "0.0"},
    {"fraction", 0.45, "0.45"},
    {"largestPlainWhole", 123456789012345.0, "123456789012345.0"},
    {"firstExponentAbove", 1234567890123456.0, "1.234567890123456e+15"},
    {"roundPowerAbove", 1e20, "1e+20"},
    {"smallestPlain", 0.0001, "0.0001"},
    {"firstExponentBelow", 0.00001234, "1.234e-05"},
    {"subnormal", 5e-324, "5e-324"},
    {"largest", std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    {"negativeWithPoint", -6.709693643470517, "-6.709693643470517"},
    {"thirdHasSeventeenDigits", 1.0 / 3.0, "0.3333333333333333"},
    {"notANumber", std::numeric_limits<double>::quiet_NaN(), "null"},
    {"infinite", -std::numeric_limits<double>::infinity(), "null"},
};

class JsonNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumber, IsTheShortestTextInTheReportsLayout)
{
    const NumberCase& row = GetParam();
    EXPECT_EQ(jsonNumberText(row.value), row.text);
    // null does not read back as the number it stands for, so those rows stop at the text.
    if (std::isfinite(row.value)) {
        // Exact equality is meant: the text must lose no bit. As -0.0 == 0.0, the sign of zero is
        // held by the comparison of texts above.
        EXPECT_EQ(std::strtod(row.text, nullptr), row.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, JsonNumber, ::testing::ValuesIn(numberCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct StringCase {
    const char* name;
    std::string text;
    // The expected text includes the enclosing quotes.
    const char* json;
};

void PrintTo(const StringCase& row, std::ostream* out) { *out << row.name; }

using namespace std::string_literals;

// The NUL is added as a char because a literal would end at it. A byte that is not valid UTF-8
// becomes the three bytes of U+FFFD, while a slash, DEL and valid longer sequences pass unchanged.
const StringCase stringCases[] = {
    {"quoteAndBackslash", "a\"b\\c/d", R"("a\"b\\c/d")"},
    {"shortEscapes", "\b\f\n\r\t", R"("\b\f\n\r\t")"},
    {"otherControlsAsHex", "\x01\x1f"s + '\0', R"("\u0001\u001f\u0000")"},
    {"deleteAndLettersPastAsciiAsTheyAre", "\x7f\xc3\xa9\xe4\xb8\xad", "\"\x7f\xc3\xa9\xe4\xb8\xad\""},
    {"byteThatIsNotUtf8", "R\xe9seau\xff", "\"R\xef\xbf\xbdseau\xef\xbf\xbd\""},
};

class JsonString : public ::testing::TestWithParam<StringCase> {};

TEST_P(JsonString, IsEscapedAndValidUtf8)
{
    std::string out;
    // The writer appends to out, which is read after the temporary writer is gone.
    JsonText(out, JsonText::Layout::Compact).string(GetParam().text);
    EXPECT_EQ(out, GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(Strings, JsonString, ::testing::ValuesIn(stringCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An object holding a row, an array of rows, an empty array and a nested object: where the
// line breaks, the indents and the separators go.
std::string sample(JsonText::Layout layout)
{
    std::string out;
    JsonText json(out, layout);
    json.beginObject();
    json.key("v");
    json.beginRow();
    // number keeps the point, so 1 is written 1.0; integer writes -2 without one.
    json.number(1);
    json.integer(-2);
    // One end() serves objects, arrays and rows alike: it closes the innermost still open, so the
    // calls must nest.
    json.end();
    json.key("rows");
    json.beginArray();
    // Two rows, so that a separator and a line break between elements show.
    for (int i = 0; i < 2; ++i) {
        json.beginRow();
        json.string("x");
        json.string("y");
        json.end();
    }
    json.end();
    json.key("none");
    // Closed with nothing in it, an array stays [] with no break inside, even in the pretty
    // layout.
    json.beginArray();
    json.end();
    json.key("o");
    // An object within the object shows the second step of indent.
    json.beginObject();
    json.key("k");
    json.integer(7);
    json.end();
    json.end();
    return out;
}

TEST(JsonText, PrettyPutsAMemberOrAnElementALineAndARowOnOne)
{
    // The rows stay on one line while the array around them is broken up, two blanks to a level.
    EXPECT_EQ(sample(JsonText::Layout::Pretty), "{\n"
                                                "  \"v\": [1.0, -2],\n"
                                                "  \"rows\": [\n"
                                                "    [\"x\", \"y\"],\n"
                                                "    [\"x\", \"y\"]\n"
                                                "  ],\n"
                                                "  \"none\": [],\n"
                                                "  \"o\": {\n"
                                                "    \"k\": 7\n"
                                                "  }\n"
                                                "}");
}

TEST(JsonText, CompactHasNoBlank)
{
    // The same calls as for the pretty text, so the two differ in blanks and line breaks alone.
    EXPECT_EQ(sample(JsonText::Layout::Compact), R"({"v":[1.0,-2],"rows":[["x","y"],["x","y"]],"none":[],"o":{"k":7}})");
}

} // namespace
