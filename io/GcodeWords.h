// One line of G-code as its words: a letter and a value each, the parameters it sets and its
// O word, comments, spaces and the block delete mark taken out, letters in upper case. Values
// may be expressions and parameters, read as LinuxCNC reads them (io/GcodeExpression.h). What
// the G-code reader knows of characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "io/GcodeExpression.h"

class GcodeParameters;

struct GcodeWord {
    char letter = 0; // 'A' to 'Z', or LinuxCNC's polar '@' (distance) and '^' (angle)
    double value = 0;
};

// "#1 = 2": set once the whole line is read, as LinuxCNC sets them
struct GcodeAssignment {
    GcodeParameterName parameter;
    double value = 0;
};

enum class GcodeFlowWord {
    None, Sub, Endsub, Call, Return, If, Elseif, Else, Endif, While, Endwhile, Do, Repeat, Endrepeat, Break, Continue
};

// "o100 call [1] [2]": its name as LinuxCNC compares them ("o100", "o<name>"), the values in
// brackets after the keyword, read when the line is
struct GcodeOword {
    GcodeFlowWord keyword = GcodeFlowWord::None;
    std::string name;
    std::vector<double> values;
};

struct GcodeLine {
    std::vector<GcodeWord> words;
    std::vector<GcodeAssignment> assignments;
    GcodeOword oword; // keyword None on a line without one
    bool percent = false; // the line is a '%' program mark
};

// The words of line (without its line end), or the fault of the line in message: a comment
// left open, a letter without its number, a character that is no word, a fault of an
// expression. "( )" comments end at their ')', ';' comments at the line end.
bool gcodeWords(std::string_view line, const GcodeParameters& parameters, GcodeLine& words, std::string& message);

// The O word of a line passed over (an if's branch not taken, a subroutine's body), read
// without its values, which LinuxCNC does not read there either; keyword None when the line
// has none or is not G-code.
GcodeOword gcodeFlowMark(std::string_view line);
