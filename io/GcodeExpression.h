// The values a G-code word may take in LinuxCNC's dialect: a number, a parameter (#1, #[expr],
// #<name>), an expression in brackets with LinuxCNC's operators and their precedence (** over
// * / MOD over + - over comparisons over AND OR XOR, each level left to right), a unary
// function (SIN[30], ATAN[1]/[2], EXISTS[#<name>]). Angles in degrees. Pure but for the
// parameters it reads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class GcodeParameters;

// The text these read is a line as gcodeCompact leaves it: lower case, without blanks.

// The value at text[at], at moved past it; false with message on a fault (division by zero,
// a bracket left open, an unknown function, a calculation that is not a finite number...).
bool gcodeValue(std::string_view text, std::size_t& at, const GcodeParameters& parameters, double& value,
                std::string& message);

// Which parameter "#..." at text[at] names: a number 1 to GcodeParameters::kLast in index, or
// a name (index 0), at moved past it.
struct GcodeParameterName {
    int index = 0;
    std::string name;
};
bool gcodeParameterName(std::string_view text, std::size_t& at, const GcodeParameters& parameters,
                        GcodeParameterName& parameter, std::string& message);
