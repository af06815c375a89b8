#include "io/GcodeExpression.h"

#include "io/GcodeParameters.h"

#include <charconv>
#include <cmath>

namespace {

// LinuxCNC compares with EQ and NE within this, and none of the others
constexpr double kEqualWithin = 0.0001;
// brackets, functions, signs and '#'s within one another: LinuxCNC's own recursion has no
// bound but the stack, which a line of 64 KiB of '[' would overflow
constexpr int kMaxDepth = 100;
constexpr double kDegreesPerRadian = 57.29577951308232;

bool digit(char c) { return c >= '0' && c <= '9'; }
bool letter(char c) { return c >= 'a' && c <= 'z'; }

enum class Op { None, Power, Times, Divide, Mod, Plus, Minus, Eq, Ne, Gt, Ge, Lt, Le, And, Or, Xor };

int precedence(Op op)
{
    switch (op) {
    case Op::Power: return 5;
    case Op::Times: case Op::Divide: case Op::Mod: return 4;
    case Op::Plus: case Op::Minus: return 3;
    case Op::Eq: case Op::Ne: case Op::Gt: case Op::Ge: case Op::Lt: case Op::Le: return 2;
    case Op::And: case Op::Or: case Op::Xor: return 1;
    case Op::None: break;
    }
    return 0;
}

struct OpName {
    std::string_view text;
    Op op;
};
// "**" before "*"
constexpr OpName kOps[] = {{"**", Op::Power}, {"*", Op::Times}, {"/", Op::Divide}, {"mod", Op::Mod}, {"+", Op::Plus},
                           {"-", Op::Minus}, {"eq", Op::Eq},    {"ne", Op::Ne},     {"gt", Op::Gt},   {"ge", Op::Ge},
                           {"lt", Op::Lt},   {"le", Op::Le},    {"and", Op::And},   {"or", Op::Or},   {"xor", Op::Xor}};

class Evaluator {
public:
    Evaluator(std::string_view text, std::size_t& at, const GcodeParameters& parameters, std::string& message)
        : text_(text), at_(at), parameters_(parameters), message_(message)
    {
    }

    bool value(double& v);
    bool parameterName(GcodeParameterName& parameter);

private:
    bool fail(std::string message)
    {
        message_ = std::move(message);
        return false;
    }
    bool deeper();
    char peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }
    bool bracketed(double& v);
    bool expression(double& v, int lowest);
    Op readOp();
    bool apply(Op op, double& left, double right);
    bool parameter(double& v);
    bool number(double& v);
    bool function(double& v);
    bool unary(std::string_view name, double& v);
    bool finite(double v);

    std::string_view text_;
    std::size_t& at_;
    const GcodeParameters& parameters_;
    std::string& message_;
    int depth_ = 0;
};

bool Evaluator::deeper()
{
    if (++depth_ > kMaxDepth)
        return fail("an expression nested more than " + std::to_string(kMaxDepth) + " deep");
    return true;
}

bool Evaluator::finite(double v)
{
    if (std::isnan(v))
        return fail("a calculation whose result is not a number");
    if (std::isinf(v))
        return fail("a calculation whose result is infinite");
    return true;
}

// LinuxCNC reads a sign as a number's own when a digit or '.' follows, else as the value's
bool Evaluator::value(double& v)
{
    if (!deeper())
        return false;
    const char c = peek(), next = peek(1);
    bool read = false;
    if (c == '[') {
        read = bracketed(v);
    } else if (c == '#') {
        read = parameter(v);
    } else if ((c == '-' || c == '+') && next != '\0' && !digit(next) && next != '.') {
        ++at_;
        read = value(v);
        if (c == '-')
            v = -v;
    } else if (letter(c)) {
        read = function(v);
    } else {
        read = number(v);
    }
    --depth_;
    return read && finite(v);
}

bool Evaluator::bracketed(double& v)
{
    ++at_; // '['
    if (!expression(v, 1))
        return false;
    if (peek() != ']')
        return fail(at_ >= text_.size() ? "a '[' expression without its ']'" : "an unknown operation in an expression");
    ++at_;
    return true;
}

// Operators of one precedence run left to right: 2**3**2 is 64, as in LinuxCNC.
bool Evaluator::expression(double& v, int lowest)
{
    if (!value(v))
        return false;
    for (;;) {
        const std::size_t before = at_;
        const Op op = readOp();
        if (op == Op::None || precedence(op) < lowest) {
            at_ = before;
            return true;
        }
        double right = 0;
        if (!expression(right, precedence(op) + 1) || !apply(op, v, right) || !finite(v))
            return false;
    }
}

Op Evaluator::readOp()
{
    for (const OpName& o : kOps)
        if (text_.substr(at_, o.text.size()) == o.text) {
            at_ += o.text.size();
            return o.op;
        }
    return Op::None;
}

bool Evaluator::apply(Op op, double& left, double right)
{
    switch (op) {
    case Op::Power:
        if (left < 0 && std::floor(right) != right)
            return fail("a negative number raised to a power that is not whole");
        left = std::pow(left, right);
        break;
    case Op::Times: left *= right; break;
    case Op::Divide:
        if (right == 0)
            return fail("division by zero");
        left /= right;
        break;
    case Op::Mod:
        left = std::fmod(left, right);
        if (left < 0)
            left += std::fabs(right);
        break;
    case Op::Plus: left += right; break;
    case Op::Minus: left -= right; break;
    case Op::Eq: left = std::fabs(left - right) < kEqualWithin; break;
    case Op::Ne: left = std::fabs(left - right) >= kEqualWithin; break;
    case Op::Gt: left = left > right; break;
    case Op::Ge: left = left >= right; break;
    case Op::Lt: left = left < right; break;
    case Op::Le: left = left <= right; break;
    case Op::And: left = left != 0 && right != 0; break;
    case Op::Or: left = left != 0 || right != 0; break;
    case Op::Xor: left = (left != 0) != (right != 0); break;
    case Op::None: break;
    }
    return true;
}

bool Evaluator::parameterName(GcodeParameterName& parameter)
{
    ++at_; // '#'
    parameter = {};
    if (peek() == '<') {
        const std::size_t close = text_.find('>', at_);
        if (close == std::string_view::npos)
            return fail("a parameter name '<' without its '>'");
        parameter.name = std::string(text_.substr(at_ + 1, close - at_ - 1));
        at_ = close + 1;
        if (parameter.name.empty())
            return fail("a parameter '#<>' without a name");
        return true;
    }
    double index = 0;
    if (!value(index))
        return false;
    if (std::fabs(index - std::round(index)) > kEqualWithin)
        return fail("a parameter number that is not whole");
    if (index < 1 || index > GcodeParameters::kLast)
        return fail("parameter number out of range (1 to " + std::to_string(GcodeParameters::kLast) + ")");
    parameter.index = static_cast<int>(std::lround(index));
    return true;
}

bool Evaluator::parameter(double& v)
{
    GcodeParameterName parameter;
    if (!parameterName(parameter))
        return false;
    if (parameter.index != 0) {
        v = parameters_.numbered(parameter.index);
        return true;
    }
    return parameters_.named(parameter.name, v, message_);
}

bool Evaluator::number(double& v)
{
    const std::size_t start = at_;
    bool negative = false;
    if (peek() == '+' || peek() == '-')
        negative = text_[at_++] == '-';
    const std::size_t digits = at_;
    bool any = false;
    while (digit(peek()) || peek() == '.') {
        any = any || digit(peek());
        ++at_;
    }
    if (!any) {
        at_ = start;
        return fail(at_ >= text_.size() ? "an expression that ends before its value" : "a value that is not a number");
    }
    const auto [end, fault] = std::from_chars(text_.data() + digits, text_.data() + at_, v);
    if (fault != std::errc() || end != text_.data() + at_)
        return fail(fault == std::errc::result_out_of_range ? "a number out of range" : "a value that is not a number");
    if (negative)
        v = -v;
    return true;
}

bool Evaluator::function(double& v)
{
    const std::size_t start = at_;
    while (letter(peek()))
        ++at_;
    const std::string_view name = text_.substr(start, at_ - start);
    if (peek() != '[')
        return fail("an unknown function '" + std::string(name) + "'");
    if (name == "exists") {
        ++at_;
        GcodeParameterName parameter;
        if (peek() != '#')
            return fail("EXISTS of something that is not a named parameter");
        if (!parameterName(parameter))
            return false;
        if (parameter.index != 0)
            return fail("EXISTS of something that is not a named parameter");
        if (peek() != ']')
            return fail("a '[' expression without its ']'");
        ++at_;
        v = parameters_.exists(parameter.name);
        return true;
    }
    if (!bracketed(v))
        return false;
    if (name == "atan") {
        double x = 0;
        if (peek() != '/' || peek(1) != '[')
            return fail("ATAN without its '/[...]'");
        ++at_;
        if (!bracketed(x))
            return false;
        v = std::atan2(v, x) * kDegreesPerRadian;
        return true;
    }
    return unary(name, v);
}

bool Evaluator::unary(std::string_view name, double& v)
{
    if (name == "abs") {
        v = std::fabs(v);
    } else if (name == "acos" || name == "asin") {
        if (v < -1 || v > 1)
            return fail("an argument of " + std::string(name) + " out of -1 to 1");
        v = (name == "acos" ? std::acos(v) : std::asin(v)) * kDegreesPerRadian;
    } else if (name == "cos") {
        v = std::cos(v / kDegreesPerRadian);
    } else if (name == "sin") {
        v = std::sin(v / kDegreesPerRadian);
    } else if (name == "tan") {
        v = std::tan(v / kDegreesPerRadian);
    } else if (name == "exp") {
        v = std::exp(v);
    } else if (name == "fix") {
        v = std::floor(v);
    } else if (name == "fup") {
        v = std::ceil(v);
    } else if (name == "round") {
        v = std::round(v); // half away from zero, as LinuxCNC
    } else if (name == "ln") {
        if (v <= 0)
            return fail("LN of zero or a negative number");
        v = std::log(v);
    } else if (name == "sqrt") {
        if (v < 0)
            return fail("SQRT of a negative number");
        v = std::sqrt(v);
    } else {
        return fail("an unknown function '" + std::string(name) + "'");
    }
    return true;
}

} // namespace

bool gcodeValue(std::string_view text, std::size_t& at, const GcodeParameters& parameters, double& value,
                std::string& message)
{
    return Evaluator(text, at, parameters, message).value(value);
}

bool gcodeParameterName(std::string_view text, std::size_t& at, const GcodeParameters& parameters,
                        GcodeParameterName& parameter, std::string& message)
{
    return Evaluator(text, at, parameters, message).parameterName(parameter);
}
