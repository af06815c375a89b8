#include "io/ArcJsonFast.h"

#include "io/ArcJsonFields.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {
namespace od = simdjson::ondemand;

// A measurement that is not read may hold anything; deeper than this the file is left to the
// other road, far from its limit of kMaxJsonDepth.
constexpr int kMaxIgnoredDepth = 8;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Lines of places that only move forward, each byte counted once.
class LineCounter {
public:
    explicit LineCounter(const char* begin) : counted_(begin) {}
    int lineAt(const char* at)
    {
        line_ += static_cast<int>(std::count(counted_, at, '\n'));
        counted_ = at;
        return line_;
    }

private:
    const char* counted_;
    int line_ = 1;
};

struct NumberText {
    bool integer = true; // no fraction, no exponent
    int digits = 0;      // before the exponent
};

NumberText numberText(std::string_view token)
{
    NumberText text;
    for (const char c : token) {
        if (c >= '0' && c <= '9')
            ++text.digits;
        else if (c == 'e' || c == 'E')
            return {false, text.digits};
        else if (c == '.')
            text.integer = false;
        else if (c != '-')
            break;
    }
    return text;
}

// simdjson rounds up to 19 digits as strtod does; longer ones are left to the other road.
constexpr int kMostExactDigits = 19;

// As nlohmann reads a number: an integer of 64 bits turned into a double (so "-0" is +0), any
// other number by strtod, which rounds to the nearest.
bool readNumber(od::value value, double& number)
{
    od::json_type type;
    if (value.type().get(type) != simdjson::SUCCESS || type != od::json_type::number)
        return false;
    const NumberText text = numberText(value.raw_json_token());
    if (text.integer) {
        std::int64_t integer;
        std::uint64_t natural;
        if (value.raw_json_token().front() == '-') {
            if (value.get_int64().get(integer) != simdjson::SUCCESS)
                return false;
            number = static_cast<double>(integer);
        } else {
            if (value.get_uint64().get(natural) != simdjson::SUCCESS)
                return false;
            number = static_cast<double>(natural);
        }
        return true;
    }
    return text.digits <= kMostExactDigits && value.get_double().get(number) == simdjson::SUCCESS &&
           std::isfinite(number);
}

bool readString(od::value value, std::string_view& text)
{
    od::json_type type;
    if (value.type().get(type) != simdjson::SUCCESS || type != od::json_type::string)
        return false;
    return value.get_string().get(text) == simdjson::SUCCESS && text.size() <= kMaxJsonStringBytes;
}

bool readKey(od::field& field, std::string_view& key)
{
    // a key without an escape is taken as written, not copied into the parser's buffer
    const char* const begin = field.key().raw();
    const char* at = begin;
    while (*at != '"' && *at != '\\')
        ++at;
    if (*at == '"')
        key = std::string_view(begin, static_cast<std::size_t>(at - begin));
    else if (field.unescaped_key().get(key) != simdjson::SUCCESS)
        return false;
    return key.size() <= kMaxJsonStringBytes;
}

// Exactly three numbers, each as readNumber reads it.
template <typename Store>
bool readTriple(od::value value, Store store)
{
    od::json_type type;
    od::array array;
    if (value.type().get(type) != simdjson::SUCCESS || type != od::json_type::array ||
        value.get_array().get(array) != simdjson::SUCCESS)
        return false;
    int count = 0;
    for (auto element : array) {
        od::value item;
        double number;
        if (element.get(item) != simdjson::SUCCESS || count == 3 || !readNumber(item, number) || !store(count, number))
            return false;
        ++count;
    }
    return count == 3;
}

// A value that is not read must still be valid JSON: walked through to its last byte, since
// On-Demand checks only what is visited.
bool walkValue(od::value value, int depth)
{
    od::json_type type;
    if (depth > kMaxIgnoredDepth || value.type().get(type) != simdjson::SUCCESS)
        return false;
    switch (type) {
    case od::json_type::array: {
        od::array array;
        if (value.get_array().get(array) != simdjson::SUCCESS)
            return false;
        for (auto element : array) {
            od::value item;
            if (element.get(item) != simdjson::SUCCESS || !walkValue(item, depth + 1))
                return false;
        }
        return true;
    }
    case od::json_type::object: {
        od::object object;
        if (value.get_object().get(object) != simdjson::SUCCESS)
            return false;
        for (auto member : object) {
            od::field field;
            std::string_view key;
            if (std::move(member).get(field) != simdjson::SUCCESS || !readKey(field, key) || !walkValue(field.value(), depth + 1))
                return false;
        }
        return true;
    }
    case od::json_type::number: {
        double number;
        return readNumber(value, number);
    }
    case od::json_type::string: {
        std::string_view text;
        return readString(value, text);
    }
    case od::json_type::boolean: {
        bool flag;
        return value.get_bool().get(flag) == simdjson::SUCCESS;
    }
    case od::json_type::null: {
        bool isNull = false;
        return value.is_null().get(isNull) == simdjson::SUCCESS && isNull;
    }
    }
    return false;
}

bool readColor(od::value value, std::optional<glm::vec3>& color)
{
    od::json_type type;
    if (value.type().get(type) != simdjson::SUCCESS)
        return false;
    if (type == od::json_type::string) {
        std::string_view text;
        if (!readString(value, text))
            return false;
        color = hexColor(text);
        return color.has_value();
    }
    glm::vec3 channels;
    const bool read = readTriple(value, [&](int i, double number) {
        channels[i] = static_cast<float>(number);
        return number >= 0.0 && number <= 1.0;
    });
    if (read)
        color = channels;
    return read;
}

// One member of an arc, which must be a field of the right type given once.
bool readMember(std::string_view key, od::value value, ArcJsonFields& fields)
{
    const ArcJsonMemberName known = classifyArcJsonMember(key);
    if (known.member == ArcJsonMember::Ignored)
        return walkValue(value, 0);
    if (known.member != ArcJsonMember::Field || fields.has(known.field))
        return false;
    const std::size_t i = ArcJsonFields::index(known.field);
    // a line only tells a field is present: every fault leaves the file to the other road
    fields.lines[i] = 1;
    switch (arcFieldKind(known.field)) {
    case ArcFieldKind::Number: return readNumber(value, fields.values[i].x);
    case ArcFieldKind::Vector:
        return readTriple(value, [&](int c, double number) {
            fields.values[i][c] = number;
            return true;
        });
    case ArcFieldKind::Name: {
        std::string_view text;
        if (!readString(value, text))
            return false;
        fields.text(known.field).assign(text);
        return true;
    }
    case ArcFieldKind::Segment: return false; // context: the other road's to read
    case ArcFieldKind::Color: break;
    }
    return readColor(value, fields.color);
}

class CleanReader {
public:
    // text is followed by at least simdjson's padding, which the parser may read
    CleanReader(std::string_view text, od::parser& parser, ArcJsonFile& file)
        : text_(text), parser_(parser), lines_(text.data()), file_(file)
    {
    }

    // The file as one value from begin to its end, or one value per line from begin on.
    bool readWhole(const char* begin, const char* end);
    bool readLines(const char* begin, const char* end);

private:
    bool readValue(const char* begin, const char* end, int line);
    bool readTop(od::object object, int line);
    bool readArcs(od::value value);
    bool readArc(od::object object, int index, int line);
    bool finishArc(int index, int line);

    std::string_view text_;
    od::parser& parser_;
    LineCounter lines_;
    ArcJsonFile& file_;
    ArcJsonFields fields_;
    int values_ = 0;
    bool sawDocument_ = false;
};

// One value exactly filling begin to end (which hold no blanks at either side).
bool CleanReader::readValue(const char* begin, const char* end, int line)
{
    const std::size_t length = static_cast<std::size_t>(end - begin);
    const std::size_t capacity = text_.size() + simdjson::SIMDJSON_PADDING - static_cast<std::size_t>(begin - text_.data());
    od::document document;
    od::object object;
    if (*begin != '{' || parser_.iterate(begin, length, capacity).get(document) != simdjson::SUCCESS ||
        document.get_object().get(object) != simdjson::SUCCESS || !readTop(object, line))
        return false;
    // at the end of the text given, nothing follows the value
    const char* after = nullptr;
    return document.current_location().get(after) == simdjson::OUT_OF_BOUNDS;
}

bool CleanReader::readWhole(const char* begin, const char* end)
{
    while (end != begin && isBlank(end[-1]))
        --end;
    return readValue(begin, end, lines_.lineAt(begin));
}

bool CleanReader::readLines(const char* begin, const char* end)
{
    int line = lines_.lineAt(begin);
    for (const char* at = begin; at < end; ++line) {
        const char* newline = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        const char* lineEnd = newline != nullptr ? newline : end;
        const char* first = at;
        while (first != lineEnd && isBlank(*first))
            ++first;
        const char* last = lineEnd;
        while (last != first && isBlank(last[-1]))
            --last;
        if (first != last && !readValue(first, last, line))
            return false;
        at = lineEnd + 1;
    }
    // a document is a file's only value
    return !(sawDocument_ && values_ > 1);
}

bool CleanReader::readTop(od::object object, int line)
{
    const int index = values_++;
    fields_.lines.fill(0);
    fields_.name.clear();
    fields_.layer.clear();
    fields_.color.reset();
    // {"arcs": [...]} is a document only with "arcs" its only member; members before it or
    // after are warned about, which the other road does
    bool first = true;
    bool document = false;
    for (auto member : object) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) != simdjson::SUCCESS || !readKey(field, key))
            return false;
        if (first && key == "arcs") {
            document = sawDocument_ = true;
            if (!readArcs(field.value()))
                return false;
        } else if (document || !readMember(key, field.value(), fields_)) {
            return false;
        }
        first = false;
    }
    return document || finishArc(index, line);
}

bool CleanReader::readArcs(od::value value)
{
    od::json_type type;
    od::array array;
    if (value.type().get(type) != simdjson::SUCCESS || type != od::json_type::array ||
        value.get_array().get(array) != simdjson::SUCCESS)
        return false;
    int index = 0;
    for (auto element : array) {
        od::value item;
        od::object object;
        if (element.get(item) != simdjson::SUCCESS || item.type().get(type) != simdjson::SUCCESS ||
            type != od::json_type::object)
            return false;
        const int line = lines_.lineAt(item.raw_json_token().data());
        if (item.get_object().get(object) != simdjson::SUCCESS || !readArc(object, index++, line))
            return false;
    }
    return true;
}

bool CleanReader::readArc(od::object object, int index, int line)
{
    fields_.lines.fill(0);
    fields_.name.clear();
    fields_.layer.clear();
    fields_.stepLabel.clear();
    fields_.color.reset();
    for (auto member : object) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) != simdjson::SUCCESS || !readKey(field, key) || !readMember(key, field.value(), fields_))
            return false;
    }
    return finishArc(index, line);
}

bool CleanReader::finishArc(int index, int line)
{
    // a point or a segment is context, which the other road reads
    if (isContext(fields_))
        return false;
    std::variant<FieldArc, ArcProblem> built = arcFromFields(fields_, line);
    const FieldArc* arc = std::get_if<FieldArc>(&built);
    const auto step = stepFromFields(fields_);
    // a fault leaves the file to the other road, which says what it is
    if (arc == nullptr || std::holds_alternative<ArcProblem>(step))
        return false;
    file_.arcs.push_back(JsonArc{arc->arc, std::move(fields_.name), fields_.color, std::move(fields_.layer), index, line,
                                 std::get<std::optional<std::int64_t>>(step), std::move(fields_.stepLabel),
                                 arc->problems, arc->givenNormal, arc->rise});
    return true;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::optional<ArcJsonFile> readCleanArcJson(std::string_view bytes)
{
    const simdjson::padded_string text(bytes.data(), bytes.size());
    const char* const end = text.data() + text.size();
    const char* first = text.data();
    // the other road's parser skips a byte order mark where the first value begins
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        first += kByteOrderMark.size();
        // there the first value begins at the mark's line, not its brace's
        if (first != end && isBlank(*first))
            return std::nullopt;
    }
    while (first != end && isBlank(*first))
        ++first;
    if (first == end)
        return std::nullopt;

    // a first line holding a whole value makes a file of lines; else the file is one value
    const char* newline = static_cast<const char*>(std::memchr(first, '\n', static_cast<std::size_t>(end - first)));
    const char* firstLineEnd = newline != nullptr ? newline : end;
    ArcJsonFile file;
    // an arc per line is the common case: few reallocations, and untouched room costs no memory
    const std::size_t lines = static_cast<std::size_t>(std::count(first, end, '\n')) + 1;
    file.arcs.reserve(std::min(lines, bytes.size() / 32 + 1));
    od::parser parser;
    {
        CleanReader firstLine(text, parser, file);
        if (firstLine.readLines(first, firstLineEnd)) {
            CleanReader lines(text, parser, file);
            file.arcs.clear();
            if (lines.readLines(first, end))
                return file;
            return std::nullopt;
        }
    }
    file.arcs.clear();
    CleanReader whole(text, parser, file);
    if (whole.readWhole(first, end))
        return file;
    return std::nullopt;
}

std::optional<ArcJsonFile> readCleanArcJsonLine(std::string_view line)
{
    // a stream's lines come one by one: the parser and its padded copy are made once a thread
    // and keep the room of the longest line read, where one of each a line cost more than the
    // parse itself
    thread_local od::parser parser;
    thread_local std::string padded;
    padded.assign(line);
    padded.append(simdjson::SIMDJSON_PADDING, ' ');
    const std::string_view text(padded.data(), line.size());
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && isBlank(*first))
        ++first;
    while (last != first && isBlank(last[-1]))
        --last;
    if (first == last || std::memchr(first, '\n', static_cast<std::size_t>(last - first)) != nullptr)
        return std::nullopt;
    ArcJsonFile file;
    CleanReader reader(text, parser, file);
    if (reader.readLines(first, last))
        return file;
    return std::nullopt;
}
