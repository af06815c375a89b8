#include "io/StreamMessage.h"

#include "io/ArcJsonFast.h"
#include "io/ArcJsonFields.h"
#include "io/ArcJsonLineCounter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

namespace {
using nlohmann::json;

constexpr std::array<std::string_view, 6> kMessageKeys = {"point", "segment", "hello", "step", "clear", "sync"};

// What a message's members and the text of its sync id are, from one parse of the line.
struct ParsedLine {
    json value;
    std::vector<std::string> duplicates; // top-level names given more than once
    std::optional<std::string_view> syncText;
};

bool blank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return ArcJsonLineCounter::isBlank(c); });
}

std::string jsonQuoted(std::string_view name) { return json(name).dump(); }

// A value as the reasons name it: its type, or a number itself.
std::string describe(const json& value)
{
    switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "an array of " + std::to_string(value.size());
    case json::value_t::object: return "an object";
    default: return value.dump();
    }
}

// An element of an array by its type only, as the arc reader names what a vector holds.
std::string describeElement(const json& value)
{
    if (value.is_number())
        return "a number";
    return value.is_array() ? "an array" : describe(value);
}

bool isJsonNumberByte(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The parser tells where it is through the counter, so the raw text of the sync id can be cut
// from the line: after its key come blanks, ':' and blanks, then the value. A string ends at the
// last byte read (its closing quote); the parser reads one byte past a number, so a number ends
// where its bytes do.
std::string_view valueText(const char* afterKey, const char* read, const json& value)
{
    const char* start = afterKey;
    while (start != read && (ArcJsonLineCounter::isBlank(*start) || *start == ':'))
        ++start;
    const char* end = start;
    if (value.is_string())
        end = read;
    else
        while (end != read && isJsonNumberByte(*end))
            ++end;
    return {start, static_cast<std::size_t>(end - start)};
}

std::optional<ParsedLine> parse(std::string_view line)
{
    ParsedLine parsed;
    ArcJsonLineCounter counter(line.data());
    std::set<std::string> names;
    const char* afterSyncKey = nullptr;
    const json::parser_callback_t callback = [&](int depth, json::parse_event_t event, json& value) {
        if (event == json::parse_event_t::key && depth == 1) {
            const std::string& name = value.get_ref<const std::string&>();
            if (!names.insert(name).second)
                parsed.duplicates.push_back(name);
            afterSyncKey = name == "sync" && !parsed.syncText ? counter.next : nullptr;
        } else if (afterSyncKey != nullptr && event == json::parse_event_t::value && depth == 1) {
            if (value.is_string() || value.is_number())
                parsed.syncText = valueText(afterSyncKey, counter.next, value);
            afterSyncKey = nullptr;
        } else if (event != json::parse_event_t::key) {
            afterSyncKey = nullptr;
        }
        return true;
    };
    const char* end = line.data() + line.size();
    parsed.value = json::parse(ArcJsonByteIterator(line.data(), &counter), ArcJsonByteIterator(end, &counter), callback,
                               false);
    if (parsed.value.is_discarded())
        return std::nullopt;
    return parsed;
}

// "arc 0: " and "in arc 0: " count arcs in a file; a stream's line holds one.
std::string withoutArcIndex(std::string message)
{
    for (std::string_view prefix : {std::string_view("arc 0: "), std::string_view("in arc 0: ")})
        if (message.compare(0, prefix.size(), prefix) == 0)
            return message.substr(prefix.size());
    return message;
}

// The arc reader of files reads the line as an NDJSON file of one line, so a stream's arc is
// the one its file would give, and its faults are worded alike.
ParsedStreamLine arcLine(std::string_view line)
{
    std::optional<ArcJsonFile> clean = readCleanArcJsonLine(line);
    std::variant<ArcJsonFile, ReadError> read =
        clean ? std::variant<ArcJsonFile, ReadError>(std::move(*clean)) : readArcJsonSax(line, "stream");
    if (const ReadError* error = std::get_if<ReadError>(&read))
        return {StreamSkip{withoutArcIndex(error->message), error->column}, {}};
    ArcJsonFile& file = std::get<ArcJsonFile>(read);
    if (file.arcs.size() != 1)
        return {StreamSkip{"expected one arc"}, {}};
    ParsedStreamLine result{std::move(file.arcs.front()), {}};
    for (ArcJsonWarning& warning : file.warnings)
        result.warnings.push_back(std::move(warning.message));
    return result;
}

ParsedStreamLine skip(std::string reason) { return {StreamSkip{std::move(reason)}, {}}; }

std::optional<glm::dvec3> vector3(const json& value)
{
    if (!value.is_array() || value.size() != 3)
        return std::nullopt;
    glm::dvec3 v;
    for (int i = 0; i < 3; ++i) {
        if (!value[static_cast<std::size_t>(i)].is_number())
            return std::nullopt;
        v[i] = value[static_cast<std::size_t>(i)].get<double>();
    }
    return v;
}

// What is wrong with a value that should be [x, y, z].
std::string notVector(const json& value)
{
    if (value.is_array() && value.size() == 3)
        for (const json& component : value)
            if (!component.is_number())
                return "an array holding " + describeElement(component);
    return describe(value);
}

ParsedStreamLine point(const json& value)
{
    if (std::optional<glm::dvec3> position = vector3(value))
        return {StreamPoint{*position}, {}};
    return skip("\"point\" must be [x, y, z] of numbers, not " + notVector(value));
}

ParsedStreamLine segment(const json& value)
{
    const std::string form = "\"segment\" must be [[x, y, z], [x, y, z]] of numbers, not ";
    if (!value.is_array() || value.size() != 2)
        return skip(form + describe(value));
    const std::optional<glm::dvec3> start = vector3(value[0]);
    const std::optional<glm::dvec3> end = vector3(value[1]);
    if (start && end)
        return {StreamSegment{*start, *end}, {}};
    const json& bad = start ? value[1] : value[0];
    return skip(form + "an array holding " + (bad.is_array() ? notVector(bad) : describeElement(bad)));
}

ParsedStreamLine hello(const json& value)
{
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        return skip("\"hello\" must be the client's name, a string, not " +
                    (value.is_string() ? std::string("\"\"") : describe(value)));
    return {StreamHello{value.get<std::string>()}, {}};
}

// A whole number in 64 bits; 3.0 is one too, as programs that count in doubles write it.
std::optional<std::int64_t> wholeNumber(const json& value)
{
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.get<std::int64_t>();
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX)
                   ? std::optional<std::int64_t>(static_cast<std::int64_t>(value.get<std::uint64_t>()))
                   : std::nullopt;
    if (!value.is_number_float())
        return std::nullopt;
    const double number = value.get<double>();
    // 2^63 is the first double past INT64_MAX
    if (number != std::floor(number) || number < -0x1p63 || number >= 0x1p63)
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

ParsedStreamLine step(const json& object)
{
    const json& number = object.at("step");
    const std::optional<std::int64_t> whole = wholeNumber(number);
    if (!whole)
        return skip("\"step\" must be a whole number, not " + describe(number));
    const auto label = object.find("label");
    if (label == object.end())
        return {StreamStep{*whole, {}}, {}};
    if (!label->is_string())
        return skip("\"label\" must be a string, not " + describe(*label));
    return {StreamStep{*whole, label->get<std::string>()}, {}};
}

ParsedStreamLine clear(const json& value)
{
    if (value != json(true))
        return skip("\"clear\" must be true, not " + describe(value));
    return {StreamClear{}, {}};
}

ParsedStreamLine sync(const ParsedLine& parsed)
{
    const json& id = parsed.value.at("sync");
    if (!parsed.syncText)
        return skip("\"sync\" must be a string or a number, not " + describe(id));
    return {StreamSync{std::string(*parsed.syncText)}, {}};
}

ParsedStreamLine message(std::string_view key, const ParsedLine& parsed)
{
    const json& object = parsed.value;
    if (key == "point")
        return point(object.at("point"));
    if (key == "segment")
        return segment(object.at("segment"));
    if (key == "hello")
        return hello(object.at("hello"));
    if (key == "step")
        return step(object);
    if (key == "clear")
        return clear(object.at("clear"));
    return sync(parsed);
}

// Members a message does not read are passed over, as a file's unknown ones are: a client
// newer than the viewer may send more, and a misspelt "lable" is said, not fatal.
std::vector<std::string> unknownMembers(const json& object, std::string_view key)
{
    std::vector<std::string> warnings;
    for (const auto& member : object.items())
        if (member.key() != key && !(key == "step" && member.key() == "label"))
            warnings.push_back("ignoring unknown field " + jsonQuoted(member.key()));
    return warnings;
}
// whether a member shapes an arc (its centre, radius, angles, ...): what tells an exported arc
// with its step from a step message
bool namesArcMembers(const json& object)
{
    for (const auto& member : object.items()) {
        const ArcJsonMemberName name = classifyArcJsonMember(member.key());
        if (name.member == ArcJsonMember::Arc)
            return true;
        if (name.member == ArcJsonMember::Field && name.field != ArcField::Step && name.field != ArcField::StepLabel &&
            name.field != ArcField::Name && name.field != ArcField::Layer && name.field != ArcField::Color)
            return true;
    }
    return false;
}

bool namesAnyKey(std::string_view line)
{
    for (std::string_view key : kMessageKeys)
        if (line.find(key) != std::string_view::npos)
            return true;
    return line.find("arcs") != std::string_view::npos;
}

} // namespace

ParsedStreamLine parseStreamMessage(std::string_view line)
{
    if (blank(line))
        return {};
    // most lines are arcs: an object that names no message key nor "arcs" anywhere, not even
    // inside a string, is one, and goes to the arc reader without a first parse of its own
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string_view::npos && line[first] == '{' && !namesAnyKey(line))
        return arcLine(line);
    const std::optional<ParsedLine> parsed = parse(line);
    // the arc reader words a syntax error as it does a file's, with its column
    if (!parsed)
        return arcLine(line);
    const json& object = parsed->value;
    if (!object.is_object())
        return skip("expected a JSON object, not " + describe(object));
    std::vector<std::string_view> keys;
    for (std::string_view key : kMessageKeys)
        if (object.contains(key))
            keys.push_back(key);
    if (keys.size() > 1)
        return skip("one message a line: " + jsonQuoted(keys[0]) + " and " + jsonQuoted(keys[1]) + " in one");
    if (keys.empty()) {
        if (object.contains("arcs"))
            return skip("{\"arcs\": [...]} is a file's form: a stream sends one arc a line");
        return arcLine(line);
    }
    // an exported arc carries its step beside its own members: an arc, not a step message
    if (keys.size() == 1 && keys[0] == "step" && namesArcMembers(object))
        return arcLine(line);
    for (const std::string& name : parsed->duplicates)
        if (name == keys[0] || (keys[0] == "step" && name == "label"))
            return skip(jsonQuoted(name) + " given twice");
    ParsedStreamLine result = message(keys[0], *parsed);
    if (!std::holds_alternative<StreamSkip>(result.message))
        result.warnings = unknownMembers(object, keys[0]);
    return result;
}
