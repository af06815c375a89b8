// The values of G-code words as LinuxCNC reads them, through gcodeWords as the reader reads a
// line: operators and their precedence, functions in degrees, parameters, and the faults each
// gives. The rows' values are those LinuxCNC's rs274 moved to for the same words.
#include "io/GcodeWords.h"

#include "io/GcodeParameters.h"
#include "io/GcodeState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct ValueCase {
    const char* name;
    const char* value; // of X
    double expected;
};

std::ostream& operator<<(std::ostream& out, const ValueCase& c) { return out << c.name; }

const ValueCase valueCases[] = {
    {"times_before_plus", "[1 + 2 * 3]", 7},
    {"power_left_to_right", "[2 ** 3 ** 2]", 64},
    {"sign_is_the_numbers", "[-2 ** 2]", 4},
    {"minus_left_to_right", "[2 - 3 - 4]", -5},
    {"divide_left_to_right", "[4 / 2 / 2]", 1},
    {"mod", "[7 MOD 3]", 1},
    {"mod_of_negative_is_positive", "[-7 mod 3]", 2},
    {"comparison_after_sum", "[1 + 2 LT 4]", 1},
    {"eq_within_a_ten_thousandth", "[1 EQ 1.00005]", 1},
    {"ne_past_it", "[1 NE 1.0002]", 1},
    {"le_exact", "[1 LE 0.99995]", 0},
    {"and", "[3 AND 0]", 0},
    {"or", "[0 OR 5]", 1},
    {"xor", "[2 XOR 2]", 0},
    {"logic_after_comparison", "[1 LT 2 AND 3 GT 2]", 1},
    {"unary_minus_of_bracket", "-[1 + 2]", -3},
    {"unary_minus_after_operator", "[2 * - 3]", -6},
    {"nested", "[[1 + 2] * [3 + 4]]", 21},
    {"spaces_inside_words", "[1 0 M O D 4]", 2},
    {"atan_two_arguments_degrees", "[ATAN[1]/[-1]]", 135},
    {"sin_degrees", "SIN[30]", 0.5},
    {"cos_degrees", "[COS[60]]", 0.5},
    {"tan_degrees", "[TAN[45]]", 1},
    {"asin_degrees", "[ASIN[1]]", 90},
    {"acos_degrees", "[ACOS[0]]", 90},
    {"sqrt", "[SQRT[16]]", 4},
    {"abs", "[ABS[-3]]", 3},
    {"exp", "[EXP[0]]", 1},
    {"ln", "[LN[1]]", 0},
    {"fix_is_floor", "[FIX[-1.5]]", -2},
    {"fup_is_ceiling", "[FUP[-1.5]]", -1},
    {"round_half_away", "[ROUND[-2.5]]", -3},
    {"numbered", "#1", 5},
    {"numbered_unset_is_zero", "[#2 + 1]", 1},
    {"indirect", "##3", 5},
    {"number_from_expression", "#[2 + 3]", 8},
    {"named_case_and_spaces", "#<De pth>", -2},
    {"global_unset_is_zero", "#<_nothing>", 0},
    {"exists", "[EXISTS[#<depth>] + EXISTS[#<none>]]", 1},
    {"work_system_of_the_state", "#5220", 2},
};

class Values : public testing::TestWithParam<ValueCase> {
protected:
    Values()
    {
        state.workSystem = 1; // G55
        parameters.set(1, 5);
        parameters.set(3, 1);
        parameters.set(5, 8);
        parameters.set("depth", -2);
    }
    GcodeState state;
    GcodeParameters parameters{state};
};

TEST_P(Values, AreLinuxCncs)
{
    const ValueCase& c = GetParam();
    GcodeLine line;
    std::string message;
    ASSERT_TRUE(gcodeWords(std::string("G1 X") + c.value + " Y1", parameters, line, message)) << message;
    ASSERT_EQ(line.words.size(), 3u);
    EXPECT_EQ(line.words[1].letter, 'X');
    EXPECT_NEAR(line.words[1].value, c.expected, 1e-12);
    EXPECT_EQ(line.words[2].value, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Values, testing::ValuesIn(valueCases),
                         [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    std::string line;
    std::string message;
};

const FaultCase faultCases[] = {
    {"division_by_zero", "G0 X[1/0]", "division by zero"},
    {"sqrt_of_negative", "G0 X[SQRT[-1]]", "SQRT of a negative number"},
    {"bracket_left_open", "G0 X[1 + [2]", "a '[' expression without its ']'"},
    {"unknown_function", "G0 X[FOO[2]]", "an unknown function 'foo'"},
    {"unknown_operation", "G0 X[1 $ 2]", "an unknown operation in an expression"},
    {"named_not_defined", "G0 X#<nope>", "named parameter #<nope> not defined"},
    {"mod_zero_not_a_number", "G0 X[5 MOD 0]", "a calculation whose result is not a number"},
    {"infinite", "G0 X[0 ** -1]", "a calculation whose result is infinite"},
    {"negative_to_fraction", "G0 X[-2 ** 0.5]", "a negative number raised to a power that is not whole"},
    {"acos_domain", "G0 X[ACOS[2]]", "an argument of acos out of -1 to 1"},
    {"ln_of_zero", "G0 X[LN[0]]", "LN of zero or a negative number"},
    {"atan_without_second", "G0 X[ATAN[1]]", "ATAN without its '/[...]'"},
    {"parameter_zero", "G0 X#0", "parameter number out of range (1 to 5601)"},
    {"parameter_past_last", "#5602 = 1", "parameter number out of range (1 to 5601)"},
    {"parameter_not_whole", "G0 X#1.5", "a parameter number that is not whole"},
    {"assignment_without_equals", "#1 5", "a parameter without its '=' value outside an expression"},
    {"nested_too_deep", "G0 X" + std::string(101, '[') + "1" + std::string(101, ']'), "an expression nested more than 100 deep"},
    {"letter_without_number", "G0 X Y#1", "the word X without a number"},
    {"o_word_unknown_keyword", "o100 jump", "o100 jump: not a keyword of O words"},
    {"if_without_condition", "o100 if", "o100 without its [condition] or [count]"},
};

TEST(GcodeExpression, FaultsNameWhatLinuxCncRefuses)
{
    GcodeState state;
    GcodeParameters parameters(state);
    for (const FaultCase& c : faultCases) {
        GcodeLine line;
        std::string message;
        EXPECT_FALSE(gcodeWords(c.line, parameters, line, message)) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
}

TEST(GcodeExpression, OWordsKeepTheirNameKeywordAndValues)
{
    GcodeState state;
    GcodeParameters parameters(state);
    parameters.set(1, 4);
    GcodeLine line;
    std::string message;
    ASSERT_TRUE(gcodeWords("O<Pocket Corner> CALL [1] [#1 * 2] (two arguments)", parameters, line, message)) << message;
    EXPECT_EQ(line.oword.name, "o<pocketcorner>");
    EXPECT_EQ(line.oword.keyword, GcodeFlowWord::Call);
    EXPECT_EQ(line.oword.values, (std::vector<double>{1, 8}));
    ASSERT_TRUE(gcodeWords("N20 o0100 endwhile", parameters, line, message)) << message;
    EXPECT_EQ(line.oword.name, "o100");
    EXPECT_EQ(line.oword.keyword, GcodeFlowWord::Endwhile);
    // a line passed over is not evaluated: its undefined parameter is no fault there
    const GcodeOword mark = gcodeFlowMark("o7 elseif [#<undefined> GT 1]");
    EXPECT_EQ(mark.name, "o7");
    EXPECT_EQ(mark.keyword, GcodeFlowWord::Elseif);
}

TEST(GcodeExpression, ArgumentsAndLocalsBelongToTheCall)
{
    GcodeState state;
    GcodeParameters parameters(state);
    parameters.set(1, 7);
    parameters.set(31, 3);
    parameters.set("depth", 1);
    parameters.set("_safe", 5);
    parameters.enterCall({2});
    double value = 0;
    std::string message;
    EXPECT_EQ(parameters.numbered(1), 2);
    EXPECT_EQ(parameters.numbered(2), 0);
    EXPECT_EQ(parameters.numbered(31), 3);
    EXPECT_FALSE(parameters.named("depth", value, message));
    ASSERT_TRUE(parameters.named("_safe", value, message));
    EXPECT_EQ(value, 5);
    parameters.set("depth", 9);
    parameters.leaveCall();
    EXPECT_EQ(parameters.numbered(1), 7);
    ASSERT_TRUE(parameters.named("depth", value, message));
    EXPECT_EQ(value, 1);
}

} // namespace
