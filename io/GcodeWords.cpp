#include "io/GcodeWords.h"

#include "io/GcodeParameters.h"

#include <cctype>
#include <charconv>

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool letter(char c) { return c >= 'a' && c <= 'z'; }
// G-code is ASCII: these stay inline where the C library's, of the locale, are calls per character
bool anyCaseLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char upper(char c) { return letter(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// LinuxCNC's polar words: '@' a distance, '^' an angle
bool polar(char c) { return c == '@' || c == '^'; }

enum class Number { Read, None, OutOfRange };

// The number at text[at], spaces within it allowed as RS274/NGC allows them: "X 1 0. 5" is X10.5.
// inlined into the plain path: most lines are read there
[[gnu::always_inline]] inline Number number(std::string_view text, std::size_t& at, double& value)
{
    char digits[64];
    std::size_t n = 0;
    bool any = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (blank(c))
            continue;
        const bool sign = (c == '+' || c == '-') && n == 0;
        if (!sign && !std::isdigit(static_cast<unsigned char>(c)) && c != '.')
            break;
        if (n + 1 >= sizeof digits)
            return Number::OutOfRange;
        any = any || std::isdigit(static_cast<unsigned char>(c));
        if (c != '+')
            digits[n++] = c;
    }
    if (!any)
        return Number::None;
    const auto [end, fault] = std::from_chars(digits, digits + n, value);
    if (fault == std::errc::result_out_of_range)
        return Number::OutOfRange;
    return fault == std::errc() && end == digits + n ? Number::Read : Number::None;
}

std::string wordFault(char letter, Number read)
{
    return std::string("the word ") + letter + (read == Number::None ? " without a number" : " with a number out of range");
}

std::string characterFault(char c)
{
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
        return "byte " + std::to_string(static_cast<unsigned char>(c)) + " is not a G-code word";
    return std::string("'") + c + "' is not a G-code word";
}

enum class Plain { Read, Fault, Expressions };

// The common line of letters and numbers, read without copying it; Expressions when it holds
// a parameter, an expression or an O word, which the line's compact form is read for.
Plain plainWords(std::string_view line, std::size_t at, GcodeLine& words, std::string& message)
{
    while (at < line.size()) {
        const char c = line[at];
        if (blank(c)) {
            ++at;
        } else if (c == ';') {
            break;
        } else if (c == '(') {
            const std::size_t close = line.find(')', at);
            if (close == std::string_view::npos) {
                message = "a comment '(' without its ')'";
                return Plain::Fault;
            }
            at = close + 1;
        } else if (c == '#' || c == '[' || c == 'O' || c == 'o') {
            return Plain::Expressions;
        } else if (anyCaseLetter(c) || polar(c)) {
            GcodeWord word{upper(c), 0};
            ++at;
            const Number read = number(line, at, word.value);
            if (read == Number::None)
                return Plain::Expressions;
            if (read == Number::OutOfRange) {
                message = wordFault(word.letter, read);
                return Plain::Fault;
            }
            words.words.push_back(word);
        } else {
            message = characterFault(c);
            return Plain::Fault;
        }
    }
    return Plain::Read;
}

// The line as LinuxCNC's interpreter reads it: lower case, without blanks and comments.
bool compact(std::string_view line, std::size_t at, std::string& out, std::string& message)
{
    out.clear();
    for (; at < line.size(); ++at) {
        const char c = line[at];
        if (c == ';')
            break;
        if (c == '(') {
            const std::size_t close = line.find(')', at);
            if (close == std::string_view::npos) {
                message = "a comment '(' without its ')'";
                return false;
            }
            at = close;
        } else if (!blank(c)) {
            out += lower(c);
        }
    }
    return true;
}

// A value that is not a plain number: a bracket, a parameter, a function, a sign before one.
bool expressionAt(std::string_view text, std::size_t at)
{
    const auto charAt = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    std::size_t i = at;
    if (charAt(i) == '+' || charAt(i) == '-')
        ++i;
    const char c = charAt(i);
    // a function's name is two letters or more; one letter is the next word
    return c == '[' || c == '#' || (letter(c) && letter(charAt(i + 1)));
}

struct FlowName {
    std::string_view text;
    GcodeFlowWord word;
};
constexpr FlowName kFlowWords[] = {
    {"sub", GcodeFlowWord::Sub},       {"endsub", GcodeFlowWord::Endsub},     {"call", GcodeFlowWord::Call},
    {"return", GcodeFlowWord::Return}, {"if", GcodeFlowWord::If},             {"elseif", GcodeFlowWord::Elseif},
    {"else", GcodeFlowWord::Else},     {"endif", GcodeFlowWord::Endif},       {"while", GcodeFlowWord::While},
    {"endwhile", GcodeFlowWord::Endwhile}, {"do", GcodeFlowWord::Do},         {"repeat", GcodeFlowWord::Repeat},
    {"endrepeat", GcodeFlowWord::Endrepeat}, {"break", GcodeFlowWord::Break}, {"continue", GcodeFlowWord::Continue}};

// "o<name> keyword" or "o100 keyword" at text[at] ('o'), at moved past the keyword.
bool flowName(std::string_view text, std::size_t& at, GcodeOword& oword, std::string& message)
{
    ++at;
    if (at < text.size() && text[at] == '<') {
        const std::size_t close = text.find('>', at);
        if (close == std::string_view::npos) {
            message = "an O word's name '<' without its '>'";
            return false;
        }
        oword.name = "o" + std::string(text.substr(at, close + 1 - at));
        at = close + 1;
    } else {
        const std::size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
        if (at == start) {
            message = "an O word without its number or <name>";
            return false;
        }
        // o0100 is o100, as LinuxCNC names them by their number
        std::size_t first = start;
        while (first + 1 < at && text[first] == '0')
            ++first;
        oword.name = "o" + std::string(text.substr(first, at - first));
    }
    const std::size_t start = at;
    while (at < text.size() && letter(text[at]))
        ++at;
    const std::string_view keyword = text.substr(start, at - start);
    for (const FlowName& f : kFlowWords)
        if (keyword == f.text)
            oword.keyword = f.word;
    if (oword.keyword == GcodeFlowWord::None) {
        message = keyword.empty() ? oword.name + " without a keyword (sub, call, if, while...)"
                                  : oword.name + " " + std::string(keyword) + ": not a keyword of O words";
        return false;
    }
    return true;
}

bool needsValue(GcodeFlowWord w)
{
    return w == GcodeFlowWord::If || w == GcodeFlowWord::Elseif || w == GcodeFlowWord::While || w == GcodeFlowWord::Repeat;
}

bool mayTakeValue(GcodeFlowWord w)
{
    return needsValue(w) || w == GcodeFlowWord::Call || w == GcodeFlowWord::Return || w == GcodeFlowWord::Endsub;
}

bool owordLine(std::string_view text, std::size_t at, const GcodeParameters& parameters, GcodeOword& oword,
               std::string& message)
{
    oword.values.clear();
    if (!flowName(text, at, oword, message))
        return false;
    while (at < text.size() && text[at] == '[' && mayTakeValue(oword.keyword)) {
        double value = 0;
        if (!gcodeValue(text, at, parameters, value, message))
            return false;
        oword.values.push_back(value);
    }
    if (at < text.size()) {
        message = "'" + std::string(1, text[at]) + "' after " + oword.name + "'s keyword";
        return false;
    }
    if (needsValue(oword.keyword) && oword.values.empty()) {
        message = oword.name + " without its [condition] or [count]";
        return false;
    }
    if (oword.keyword != GcodeFlowWord::Call && oword.values.size() > 1) {
        message = oword.name + " with more than one value";
        return false;
    }
    return true;
}

bool assignment(std::string_view text, std::size_t& at, const GcodeParameters& parameters, GcodeLine& words,
                std::string& message)
{
    GcodeAssignment set;
    if (!gcodeParameterName(text, at, parameters, set.parameter, message))
        return false;
    if (at >= text.size() || text[at] != '=') {
        message = "a parameter without its '=' value outside an expression";
        return false;
    }
    ++at;
    if (!gcodeValue(text, at, parameters, set.value, message))
        return false;
    words.assignments.push_back(std::move(set));
    return true;
}

bool word(std::string_view text, std::size_t& at, const GcodeParameters& parameters, GcodeLine& words,
          std::string& message)
{
    GcodeWord w{upper(text[at]), 0};
    ++at;
    if (expressionAt(text, at)) {
        if (!gcodeValue(text, at, parameters, w.value, message))
            return false;
    } else if (const Number read = number(text, at, w.value); read != Number::Read) {
        message = wordFault(w.letter, read);
        return false;
    }
    words.words.push_back(w);
    return true;
}

bool compactWords(std::string_view text, const GcodeParameters& parameters, GcodeLine& words, std::string& message)
{
    std::size_t at = 0;
    if (at < text.size() && text[at] == 'n' && !word(text, at, parameters, words, message))
        return false;
    if (at < text.size() && text[at] == 'o')
        return owordLine(text, at, parameters, words.oword, message);
    while (at < text.size()) {
        const char c = text[at];
        if (c == '#') {
            if (!assignment(text, at, parameters, words, message))
                return false;
        } else if (letter(c) || polar(c)) {
            if (!word(text, at, parameters, words, message))
                return false;
        } else {
            message = characterFault(c);
            return false;
        }
    }
    return true;
}

std::size_t afterBlockDelete(std::string_view line, std::size_t at)
{
    while (at < line.size() && blank(line[at]))
        ++at;
    return at < line.size() && line[at] == '/' ? at + 1 : at;
}

} // namespace

bool gcodeWords(std::string_view line, const GcodeParameters& parameters, GcodeLine& words, std::string& message)
{
    words.words.clear();
    words.assignments.clear();
    words.oword.keyword = GcodeFlowWord::None;
    words.percent = false;
    std::size_t at = 0;
    while (at < line.size() && blank(line[at]))
        ++at;
    if (at < line.size() && line[at] == '%') {
        words.percent = true;
        return true;
    }
    at = afterBlockDelete(line, at);
    const Plain plain = plainWords(line, at, words, message);
    if (plain != Plain::Expressions)
        return plain == Plain::Read;
    words.words.clear();
    std::string text;
    return compact(line, at, text, message) && compactWords(text, parameters, words, message);
}

GcodeOword gcodeFlowMark(std::string_view line)
{
    GcodeOword oword;
    std::string text, message;
    if (!compact(line, afterBlockDelete(line, 0), text, message))
        return oword;
    std::size_t at = 0;
    if (at < text.size() && text[at] == 'n') {
        ++at;
        while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.'))
            ++at;
    }
    if (at >= text.size() || text[at] != 'o' || !flowName(text, at, oword, message))
        oword = {};
    oword.values.clear();
    return oword;
}
