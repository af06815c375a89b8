#include "ui/ReaderMessages.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

namespace {
// Each English pattern with its Chinese; "{}" stands for any text, carried over in its order.
// The first row that matches the whole message wins, so the narrower comes first.
struct MessageRow {
    const char* english;
    const char* chinese;
};
const MessageRow kMessages[] = {
    {"not a JSON, DXF, SVG or G-code file arcview can read", "不是 arcview 能读的 JSON、DXF、SVG 或 G-code 文件"},
    {"not a regular file", "不是普通文件"},
    {"the file is empty: {}", "文件是空的：应为 {}"},
    {"the file is larger than the {} bytes arcview reads", "文件大于 arcview 读取的 {} 字节"},
    {"unreadable JSON", "无法读取的 JSON"},
    {"missing field \"{}\"", "缺少字段 \"{}\""},
    {"\"{}\" must be a number, not {}", "\"{}\" 必须是数字，而不是 {}"},
    {"\"{}\" must be a string, not {}", "\"{}\" 必须是字符串，而不是 {}"},
    {"\"{}\" must be an array of 3 numbers, not {}", "\"{}\" 必须是 3 个数字的数组，而不是 {}"},
    {"\"{}\" is zero", "\"{}\" 为零"},
    {"ignoring unknown field \"{}\"", "忽略未知字段 \"{}\""},
    {"a NUL byte: a JSON file is text", "NUL 字节：JSON 文件应为文本"},
    {"a NUL byte: an ASCII DXF file is text", "NUL 字节：ASCII DXF 文件应为文本"},
    {"byte {} is not UTF-8, which a JSON file must be", "字节 {} 不是 UTF-8，而 JSON 文件必须是"},
    {"nested more than 64 deep, more than any arc needs", "嵌套超过 64 层，多于任何圆弧所需"},
    {"in arc {}: syntax error{}", "第 {} 条圆弧中：语法错误{}"},
    {"syntax error{}", "语法错误{}"},
    {"{}, beyond the range of a double", "{}，超出双精度数的范围"},
    {"binary DXF is not supported; save the drawing as ASCII DXF", "不支持二进制 DXF；请将图纸另存为 ASCII DXF"},
    {"DWG is not supported; save the drawing as ASCII DXF", "不支持 DWG；请将图纸另存为 ASCII DXF"},
    {"not a DXF file: it is empty", "不是 DXF 文件：文件为空"},
    {"not a DXF file: {}", "不是 DXF 文件：{}"},
    {"expected a group code, found \"{}\"", "应为组码，却是 \"{}\""},
    {"a line longer than the 65536 bytes arcview reads", "一行超过 arcview 读取的 65536 字节"},
    {"the file ends without \"0\" and \"EOF\": it is cut short", "文件没有以 \"0\" 和 \"EOF\" 结尾：它被截断了"},
    {"the file ends inside {}: it is cut short", "文件在 {} 中结束：它被截断了"},
    {"blocks nested more than 256 deep", "块嵌套超过 256 层"},
    // G-code's lines, their expressions and O words
    {"a comment '(' without its ')'", "注释的 '(' 缺少 ')'"},
    {"the word {} without a number", "字 {} 后没有数字"},
    {"the word {} with a number out of range", "字 {} 的数字超出范围"},
    {"byte {} is not a G-code word", "字节 {} 不是 G-code 字"},
    {"'{}' is not a G-code word", "'{}' 不是 G-code 字"},
    {"an expression nested more than {} deep", "表达式嵌套超过 {} 层"},
    {"a calculation whose result is not a number", "计算结果不是数字"},
    {"a calculation whose result is infinite", "计算结果为无穷大"},
    {"a '[' expression without its ']'", "表达式的 '[' 缺少 ']'"},
    {"an unknown operation in an expression", "表达式中有未知的运算"},
    {"a negative number raised to a power that is not whole", "负数的非整数次幂"},
    {"division by zero", "除以零"},
    {"a parameter name '<' without its '>'", "参数名的 '<' 缺少 '>'"},
    {"a parameter '#<>' without a name", "参数 '#<>' 没有名字"},
    {"a parameter number that is not whole", "参数编号不是整数"},
    {"parameter number out of range (1 to {})", "参数编号超出范围（1 到 {}）"},
    {"named parameter #<{}> not defined", "命名参数 #<{}> 未定义"},
    {"a parameter without its '=' value outside an expression", "表达式之外的参数缺少 '=' 及其值"},
    {"an expression that ends before its value", "表达式在其值之前结束"},
    {"a value that is not a number", "不是数字的值"},
    {"a number out of range", "数字超出范围"},
    {"an unknown function '{}'", "未知的函数 '{}'"},
    {"EXISTS of something that is not a named parameter", "EXISTS 的对象不是命名参数"},
    {"ATAN without its '/[...]'", "ATAN 缺少 '/[...]'"},
    {"an argument of {} out of -1 to 1", "{} 的参数超出 -1 到 1"},
    {"LN of zero or a negative number", "对零或负数取 LN"},
    {"SQRT of a negative number", "对负数取 SQRT"},
    {"an O word's name '<' without its '>'", "O 字名字的 '<' 缺少 '>'"},
    {"an O word without its number or <name>", "O 字缺少编号或 <名字>"},
    {"more than {} blocks run again by loops and calls: a program that never ends is not drawn",
     "循环和调用重复执行了超过 {} 个程序段：不会结束的程序不绘制"},
    {"{} call of a subroutine that is not in the file after it nor passed before it",
     "{} 调用的子程序既不在文件中其后，也未在其前经过"},
    {"calls nested more than {} deep, as LinuxCNC allows", "调用嵌套超过 {} 层，即 LinuxCNC 允许的深度"},
    {"{} call with more than {} arguments", "{} 调用的参数多于 {} 个"},
    {"{} outside a call", "{} 在调用之外"},
    {"{} outside its loop", "{} 在其循环之外"},
    {"{} without its [condition] or [count]", "{} 缺少 [条件] 或 [次数]"},
    {"{} in a loop without its {}", "{} 所在的循环缺少 {}"},
    {"{} without a keyword (sub, call, if, while...)", "{} 没有关键字（sub、call、if、while……）"},
    {"{} without its {}", "{} 缺少 {}"},
    {"{}: not a keyword of O words", "{}：不是 O 字的关键字"},
    {"'{}' after {}'s keyword", "'{}' 在 {} 的关键字之后"},
    {"{} with more than one value", "{} 有不止一个值"},
    // SVG's documents
    {"not well-formed XML: {}", "不是格式正确的 XML：{}"},
    {"the root element is <{}>, not <svg>", "根元素是 <{}>，不是 <svg>"},
    {"elements nested deeper than {}", "元素嵌套深于 {} 层"},
    {"its transform is not a list of SVG transforms", "它的 transform 不是 SVG 变换的列表"},
    {"its path data breaks off at byte {} (the rest left out)", "它的路径数据在第 {} 字节处中断（其余略去）"},
    // what a file leaves out, by reason
    {"paper space", "图纸空间"},
    {"non-uniform scale", "非均匀缩放"},
    {"INSERT of an undefined block", "未定义块的 INSERT"},
    {"zero scale", "缩放为零"},
    {"zero extrusion", "拉伸方向为零"},
    {"coordinates out of range", "坐标超出范围"},
    {"entities with a bad number", "数值有误的实体"},
    {"ARC or CIRCLE without a radius", "没有半径的 ARC 或 CIRCLE"},
    {"ELLIPSE without its ratio", "没有比率的 ELLIPSE"},
    {"ellipses, not circular arcs", "椭圆，不是圆弧"},
    {"splines, not circular arcs", "样条曲线，不是圆弧"},
    {"polyface mesh", "多面网格"},
    {"arcs with a wrong or missing member", "成员有误或缺失的圆弧"},
    {"elliptical arcs, not circular", "椭圆弧，不是圆弧"},
    {"shapes of lengths arcview cannot read", "长度无法读取的图形"},
    {"<use> elements, not followed", "未展开的 <use> 元素"},
    {"an R arc whose end is its start", "终点即起点的 R 圆弧"},
    {"an R arc whose chord is longer than 2R", "弦长超过 2R 的 R 圆弧"},
    {"an arc with neither R nor a centre offset", "既无 R 也无圆心偏移的圆弧"},
    {"an arc whose centre is its start", "圆心即起点的圆弧"},
    {"an arc whose P is not a whole number of turns from 1", "P 不是从 1 起整圈数的圆弧"},
    {"{} is not read; passed over", "{} 不读取，已跳过"},
    // the drawing's unit, as the readers name it
    {"unitless", "无单位"},
    {"inches", "英寸"},
    {"feet", "英尺"},
    {"miles", "英里"},
    {"millimeters", "毫米"},
    {"centimeters", "厘米"},
    {"meters", "米"},
    {"kilometers", "千米"},
    {"microns", "微米"},
    {"decimeters", "分米"},
    {"yards", "码"},
    {"nanometers", "纳米"},
};
// around a message: an arc's index before it, and a warning's mark after it
constexpr std::string_view kArcPrefix = "arc ";
constexpr std::string_view kLeftOut = " (left out)";

// The texts "{}" stands for when text matches pattern whole; each as short as it can be.
std::optional<std::vector<std::string>> match(std::string_view pattern, std::string_view text)
{
    std::vector<std::string> holes;
    const std::size_t first = pattern.find("{}");
    if (first == std::string_view::npos)
        return pattern == text ? std::optional(holes) : std::nullopt;
    if (text.substr(0, first) != pattern.substr(0, first))
        return std::nullopt;
    std::size_t at = first;
    std::string_view rest = pattern.substr(first + 2);
    while (true) {
        const std::size_t next = rest.find("{}");
        const std::string_view literal = rest.substr(0, next);
        // the last hole runs to the literal that ends the text
        const std::size_t found = next == std::string_view::npos
                                      ? (text.size() >= at + literal.size() &&
                                                 text.substr(text.size() - literal.size()) == literal
                                             ? text.size() - literal.size()
                                             : std::string_view::npos)
                                      : text.find(literal, at);
        if (found == std::string_view::npos || found < at)
            return std::nullopt;
        holes.emplace_back(text.substr(at, found - at));
        at = found + literal.size();
        if (next == std::string_view::npos)
            return holes;
        rest = rest.substr(next + 2);
    }
}

std::string fill(std::string_view chinese, const std::vector<std::string>& holes)
{
    std::string out;
    std::size_t hole = 0;
    for (std::size_t i = 0; i < chinese.size(); ++i) {
        if (chinese.compare(i, 2, "{}") == 0 && hole < holes.size()) {
            out += holes[hole++];
            ++i;
        } else {
            out += chinese[i];
        }
    }
    return out;
}

std::optional<std::string> fromTable(std::string_view message)
{
    for (const MessageRow& row : kMessages)
        if (auto holes = match(row.english, message))
            return fill(row.chinese, *holes);
    return std::nullopt;
}

// The message alone, with an arc's index and a warning's mark around it read too.
std::string translated(std::string_view message)
{
    const std::string given(message);
    std::string after;
    if (message.size() > kLeftOut.size() && message.substr(message.size() - kLeftOut.size()) == kLeftOut) {
        message.remove_suffix(kLeftOut.size());
        after = "（略去）";
    }
    std::string before;
    if (message.substr(0, kArcPrefix.size()) == kArcPrefix) {
        std::size_t digits = kArcPrefix.size();
        while (digits < message.size() && std::isdigit(static_cast<unsigned char>(message[digits])))
            ++digits;
        if (digits > kArcPrefix.size() && message.substr(digits, 2) == ": ") {
            before = "第 " + std::string(message.substr(kArcPrefix.size(), digits - kArcPrefix.size())) + " 条圆弧：";
            message.remove_prefix(digits + 2);
        }
    }
    const std::optional<std::string> chinese = fromTable(message);
    return chinese ? before + *chinese + after : given;
}

// Where the place "FILE:LINE[:COLUMN]: " ends in line: after the first ": " that follows
// ":NUMBER", else after the first ": " (a place of no line). A message may hold ": " too.
std::size_t placeEnd(std::string_view line)
{
    for (std::size_t at = line.find(": "); at != std::string_view::npos; at = line.find(": ", at + 1)) {
        std::size_t digit = at;
        while (digit > 0 && std::isdigit(static_cast<unsigned char>(line[digit - 1])))
            --digit;
        if (digit < at && digit > 0 && line[digit - 1] == ':')
            return at + 2;
    }
    const std::size_t first = line.find(": ");
    return first == std::string_view::npos ? 0 : first + 2;
}
} // namespace

std::string panelReaderMessage(const std::string& line)
{
    std::string_view text = line;
    const bool newline = !text.empty() && text.back() == '\n';
    if (newline)
        text.remove_suffix(1);
    constexpr std::string_view program = "arcview: ";
    const bool named = text.substr(0, program.size()) == program;
    if (named)
        text.remove_prefix(program.size());
    const std::size_t end = placeEnd(text);
    return (named ? std::string(program) : std::string()) + std::string(text.substr(0, end)) +
           translated(text.substr(end)) + (newline ? "\n" : "");
}

std::string panelSkippedLine(const std::string& skipped)
{
    const std::size_t open = skipped.find(" (");
    if (open == std::string::npos || skipped.back() != ')')
        return skipped;
    const std::string reason = skipped.substr(open + 2, skipped.size() - open - 3);
    const std::optional<std::string> chinese = fromTable(reason);
    return chinese ? skipped.substr(0, open) + "（" + *chinese + "）" : skipped;
}

std::string panelWords(const std::string& text)
{
    return fromTable(text).value_or(text);
}
