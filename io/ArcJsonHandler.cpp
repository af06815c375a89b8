/*
 * Turns the parser's events into arcs, context lines, skipped arcs and warnings, one JSON value at
 * a time, with no document tree in between. beginValue must come before a value's events. Opening
 * a container pushes a frame or deepens a skip, key sets pending_, and the next value is judged by
 * the top frame and pending_, then stored in fields_. Closing an arc's object hands fields_ to
 * finishArc. A fault goes one of two ways: arcFail leaves out one arc and returns true to read on,
 * while fail sets problem_ and returns false, which ends the parse.
 */
#include "io/ArcJsonHandler.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <string_view>
#include <utility>

namespace {
using ValueKind = ArcJsonHandler::ValueKind;
using Member = ArcJsonHandler::Member;

// nlohmann's out_of_range.406: a number too large for a double
constexpr int kNumberOverflow = 406;

const char* describe(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Null: return "null";
    case ValueKind::Boolean: return "a boolean";
    case ValueKind::Number: return "a number";
    case ValueKind::String: return "a string";
    case ValueKind::Array: return "an array";
    case ValueKind::Object: return "an object";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a kind is added.
    return "a value";
}

// A name from the file, quoted and escaped as JSON, so that any message stays on one line.
std::string quotedName(const std::string& name) { return nlohmann::json(name).dump(); }

// A number as the file wrote it; the parser keeps no text of an integer, whose shortest
// double reads the same.
std::string numberText(double number, const std::string* text)
{
    if (text != nullptr)
        return *text;
    // The shortest form of a double takes at most 24 characters, as -1.7976931348623157e+308 does,
    // so to_chars cannot run out of room and its error code goes unread.
    char digits[32];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}
} // namespace

ArcJsonHandler::ArcJsonHandler(ArcJsonLineCounter& counter, ArcJsonFile& file) : counter_(counter), file_(file) {}

// Notes where the value starts, which parse_error needs to place a fault. The overflow list, the
// names already warned of and wholeFile_ stay as they were, and nextArcIndex_ is reset later, when
// an "arcs" array opens.
void ArcJsonHandler::beginValue(int valueIndex)
{
    valueIndex_ = valueIndex;
    valueStart_ = counter_.next;
    document_ = false;
    arcOpen_ = false;
    frames_.clear();
    skipDepth_ = 0;
}

// number() compares just the next entry with the parser's position, so the list must be in file
// order, and begin must point into the same text as counter_.next.
void ArcJsonHandler::takeOverflows(const char* begin, std::vector<OverflowedNumber> numbers)
{
    patchedBegin_ = begin;
    overflows_ = std::move(numbers);
    nextOverflow_ = 0;
}

// No field takes a null or a boolean, so their values are dropped here and the kind alone goes on,
// for the message.
bool ArcJsonHandler::null() { return scalar(ValueKind::Null, 0.0, nullptr); }
bool ArcJsonHandler::boolean(bool) { return scalar(ValueKind::Boolean, 0.0, nullptr); }
// to the nearest double, as strtod reads an integer too long for 64 bits
bool ArcJsonHandler::number_integer(number_integer_t value) { return number(static_cast<double>(value), nullptr); }
bool ArcJsonHandler::number_unsigned(number_unsigned_t value) { return number(static_cast<double>(value), nullptr); }
bool ArcJsonHandler::number_float(number_float_t value, const string_t& text) { return number(value, &text); }

bool ArcJsonHandler::number(double value, const std::string* text)
{
    // the parser has read past a patched number's first byte only when it is the number read
    if (nextOverflow_ < overflows_.size() && counter_.next > patchedBegin_ + overflows_[nextOverflow_].offset)
        return overflowed(overflows_[nextOverflow_++]);
    return scalar(ValueKind::Number, value, text);
}

// An arc's own geometry keeps the infinity, for the arc to be kept and flagged; a value not
// read ignores it; anywhere else it is the fault it was while the parser stopped at it.
bool ArcJsonHandler::overflowed(const OverflowedNumber& overflowed)
{
    const double infinity = overflowed.negative ? -HUGE_VAL : HUGE_VAL;
    if (skipDepth_ > 0)
        return true;
    // pending_ speaks for a number inside an object, a vector or a colour. Directly in "arcs" it
    // is left over from an earlier key, such as the last member of the arc before, and in a
    // segment's outer array no number belongs.
    const bool inMember = !frames_.empty() && frames_.back() != Frame::Arcs && frames_.back() != Frame::Segment;
    const bool ignored = inMember && frames_.back() != Frame::Vector && frames_.back() != Frame::ColorArray &&
                         (pending_.member == Member::Ignored || pending_.member == Member::Unknown);
    const bool shape = inMember && pending_.member == Member::Field && isShapeField(pending_.field);
    if (ignored || shape)
        return scalar(ValueKind::Number, infinity, &overflowed.text);
    return numberOverflow(overflowed.text);
}
bool ArcJsonHandler::string(string_t& value)
{
    // Tested before scalar looks at skipDepth_, so an overlong string ends the parse even inside a
    // skipped arc; key does the same for names.
    if (value.size() > kMaxJsonStringBytes)
        return tooLong(value);
    return scalar(ValueKind::String, 0.0, &value);
}
// JSON text has no binary values; only the binary formats send them
bool ArcJsonHandler::binary(binary_t&) { return true; }
bool ArcJsonHandler::start_object(std::size_t) { return open(ValueKind::Object); }
bool ArcJsonHandler::start_array(std::size_t) { return open(ValueKind::Array); }
bool ArcJsonHandler::end_object() { return close(); }
bool ArcJsonHandler::end_array() { return close(); }

bool ArcJsonHandler::parse_error(std::size_t position, const std::string& lastToken,
                                 const nlohmann::detail::exception& error)
{
    // "[json.exception.parse_error.101] parse error at line 1, column 9: syntax error ...":
    // the parser counts lines from where this value began, so our own line replaces its
    // the parser stops here whatever this returns, so no fault may be a skipped arc's
    if (error.id == kNumberOverflow) {
        // From here arcFail passes its fault on to fail, so numberOverflow can word it by its
        // place and still set problem_.
        wholeFile_ = true;
        stoppedAtOverflow_ = true;
        numberOverflow(lastToken);
        return false;
    }
    const std::string what = error.what();
    // Cuts after the first ": ", which follows the column number, so colons later in the text
    // survive.
    const std::size_t colon = what.find(": ");
    std::string message = colon == std::string::npos ? what : what.substr(colon + 2);
    if (const std::optional<int> arc = openArc())
        message = "in arc " + std::to_string(*arc) + ": " + message;
    // position counts from this value's start to the byte at fault; a byte looked at past it
    // (the end of a number) the parser has given back, and past the end of the text it counts
    // one more
    const std::size_t read = static_cast<std::size_t>(counter_.next - valueStart_);
    const char* fault = counter_.lastTokenBefore(valueStart_ + std::min(position, read));
    if (fault == nullptr)
        return fail(1, std::move(message));
    problem_ = ArcProblem{counter_.lineAt(fault), std::move(message), counter_.columnAt(fault)};
    return false;
}

// The parser refuses a number past the largest double itself, before any value event.
bool ArcJsonHandler::numberOverflow(const std::string& text)
{
    const std::string beyond = text + ", beyond the range of a double";
    // A number in "arcs" is refused for not being an object, whatever its size, so scalar words
    // the fault and gives it an index.
    if (skipDepth_ == 0 && !frames_.empty() && frames_.back() == Frame::Arcs)
        return scalar(ValueKind::Number, 0.0, nullptr);
    const bool inMember = skipDepth_ == 0 && !frames_.empty() && pending_.member == Member::Field;
    if (inMember && frames_.back() == Frame::ColorArray)
        return colorFail("an array holding " + text);
    if (inMember && frames_.back() == Frame::Vector)
        return fieldFail("holds " + beyond);
    if (inMember && arcFieldKind(pending_.field) == ArcFieldKind::Number)
        return fieldFail("is " + beyond);
    // What is left, such as a number at the top level, is not pinned on a member: it ends the
    // parse instead of leaving out one arc.
    return fail(counter_.lastTokenLine(), beyond);
}

bool ArcJsonHandler::key(string_t& name)
{
    if (name.size() > kMaxJsonStringBytes)
        return tooLong(name);
    if (skipDepth_ > 0)
        return true;
    const int line = counter_.lastTokenLine();
    // With nothing being skipped, a name comes straight inside an object that is on the stack, so
    // frames_ is not empty and its top is TopObject, ArcObject or InnerArc.
    const Frame frame = frames_.back();
    if (frame == Frame::TopObject && document_)
        return documentMember(name, line);
    const ArcJsonMemberName known = classifyArcJsonMember(name);
    Member member = known.member;
    // "arcs" counts only at the top of a value, and "arc" not inside another "arc"; elsewhere they
    // are unknown names whose values are passed over.
    if ((member == Member::Arcs && frame != Frame::TopObject) || (member == Member::Arc && frame == Frame::InnerArc))
        member = Member::Unknown;
    pending_ = {member, known.field, line};
    switch (member) {
    case Member::Arcs:
        warnTopFieldsUnknown();
        document_ = true;
        arcOpen_ = false; // the value is a document, not an arc
        return true;
    case Member::Arc:
        if (report_)
            return arcFail(line, "\"arc\" given twice");
        return true;
    case Member::Field:
        // beside a report's "arc", "startPoint" is a measurement; without one, the start point
        if (known.field == ArcField::StartPoint && frame != Frame::InnerArc)
            pending_.field = ArcField::OuterStartPoint;
        if (fields_.has(pending_.field))
            return arcFail(line, quotedName(name) + " given twice");
        // The line marks the field as present before its value is read; a value that then fails
        // leaves out the whole arc, so no half-read field reaches finishArc. A report's "arc" and
        // the object around it share these slots, so a radius in both is given twice.
        fields_.lines[ArcJsonFields::index(pending_.field)] = line;
        return true;
    case Member::Ignored: return true;
    case Member::Unknown: break;
    }
    warnUnknown(name, line);
    return true;
}

bool ArcJsonHandler::documentMember(const std::string& name, int line)
{
    if (name == "arcs")
        return fail(line, "\"arcs\" given twice");
    warnUnknown(name, line);
    // Unknown makes memberScalar and openMember pass over the value that follows; the field is a
    // filler.
    pending_ = {Member::Unknown, ArcField::Center, line};
    return true;
}

bool ArcJsonHandler::scalar(ValueKind kind, double number, const std::string* text)
{
    if (skipDepth_ > 0)
        return true;
    if (frames_.empty())
        return fail(counter_.lastTokenLine(), kArcJsonExpectedForm);
    switch (frames_.back()) {
    case Frame::Arcs:
        // A wrong element still uses up an index, so later arcs keep their place: in [5, {...}]
        // the 5 is arc 0 and the object arc 1. With arcFrame_ at the present depth, arcFail finds
        // nothing to skip.
        arcIndex_ = nextArcIndex_++;
        arcFrame_ = frames_.size();
        return arcFail(counter_.lastTokenLine(), std::string("expected an object, not ") + describe(kind));
    case Frame::Vector: return component(kind, number);
    case Frame::ColorArray: return colorComponent(kind, number, text);
    case Frame::Segment: return segmentFail(std::string("an array holding ") + describe(kind));
    case Frame::TopObject:
    case Frame::ArcObject:
    case Frame::InnerArc: break;
    }
    return memberScalar(kind, number, text);
}

bool ArcJsonHandler::memberScalar(ValueKind kind, double number, const std::string* text)
{
    switch (pending_.member) {
    case Member::Ignored:
    case Member::Unknown: return true;
    case Member::Arc: return arcFail(pending_.line, std::string("\"arc\" must be an object, not ") + describe(kind));
    case Member::Arcs: return fail(pending_.line, std::string("\"arcs\" must be an array of arcs, not ") + describe(kind));
    case Member::Field: break;
    }
    switch (arcFieldKind(pending_.field)) {
    case ArcFieldKind::Number:
        if (kind != ValueKind::Number)
            return fieldFail(std::string("must be a number, not ") + describe(kind));
        fields_.values[ArcJsonFields::index(pending_.field)].x = number;
        return true;
    case ArcFieldKind::Vector: return fieldFail(std::string("must be an array of 3 numbers, not ") + describe(kind));
    case ArcFieldKind::Segment: return segmentFail(describe(kind));
    case ArcFieldKind::Name:
        if (kind != ValueKind::String)
            return fieldFail(std::string("must be a string, not ") + describe(kind));
        // Kind String comes from string(), which passes its text, so the test above also keeps a
        // null pointer from being read here.
        fields_.text(pending_.field) = *text;
        return true;
    case ArcFieldKind::Color: break;
    }
    if (kind != ValueKind::String)
        return colorFail(describe(kind));
    fields_.color = hexColor(*text);
    return fields_.color ? true : colorFail(quotedName(*text));
}

bool ArcJsonHandler::component(ValueKind kind, double number)
{
    if (kind != ValueKind::Number)
        return fieldFail(std::string("must be an array of 3 numbers, not an array holding ") + describe(kind));
    // count_ runs on past 3 without storing, so closeValue can tell the length: four numbers give
    // "an array of 4". Likewise min keeps a third end within segment by writing over the second,
    // and closeValue then refuses an ends_ of 3.
    if (count_ < 3 && pending_.field == ArcField::Segment)
        fields_.segment[static_cast<std::size_t>(std::min(ends_, 1))][count_] = number;
    else if (count_ < 3)
        fields_.values[ArcJsonFields::index(pending_.field)][count_] = number;
    ++count_;
    return true;
}

bool ArcJsonHandler::colorComponent(ValueKind kind, double number, const std::string* text)
{
    if (kind != ValueKind::Number)
        return colorFail(std::string("an array holding ") + describe(kind));
    // The negated range also turns away a NaN. In [0.2, 1.5, 0.1] the fault names 1.5, before the
    // array closes.
    if (!(number >= 0.0 && number <= 1.0))
        return colorFail("an array holding " + numberText(number, text));
    if (count_ < 3)
        color_[count_] = static_cast<float>(number);
    ++count_;
    return true;
}

bool ArcJsonHandler::open(ValueKind kind)
{
    // Skipped containers count too, so deep nesting inside an unread member also ends the parse.
    if (frames_.size() + static_cast<std::size_t>(skipDepth_) >= static_cast<std::size_t>(kMaxJsonDepth))
        return fail(counter_.lastTokenLine(),
                    "nested more than " + std::to_string(kMaxJsonDepth) + " deep, more than any arc needs");
    // Giving up an arc also returns true, so a longer skipped list is the sign of it. arcFail
    // counted the frames on the stack, which lack this container: an array given for "radius" in
    // an element of "arcs" makes skipDepth_ 1, raised to 2 below.
    const std::size_t skippedBefore = file_.skipped.size();
    const bool read = openValue(kind);
    // the container just opened is part of the arc left out
    if (file_.skipped.size() != skippedBefore)
        ++skipDepth_;
    return read;
}

bool ArcJsonHandler::openValue(ValueKind kind)
{
    if (skipDepth_ > 0) {
        ++skipDepth_;
        return true;
    }
    const int line = counter_.lastTokenLine();
    if (frames_.empty()) {
        if (kind != ValueKind::Object)
            return fail(line, kArcJsonExpectedForm);
        // beginArc records the depth of frames_ as arcFrame_, so it must run before the push: that
        // gives 0 for a value of its own and 2 for an element of "arcs".
        beginArc(valueIndex_, line);
        frames_.push_back(Frame::TopObject);
        return true;
    }
    switch (frames_.back()) {
    case Frame::Arcs:
        if (kind != ValueKind::Object) {
            arcIndex_ = nextArcIndex_++;
            arcFrame_ = frames_.size();
            // beginArc does not run for an array, so its index and depth are set by hand; arcOpen_
            // lets a syntax error inside it name this arc until it closes.
            arcOpen_ = true;
            return arcFail(line, "expected an object, not an array");
        }
        beginArc(nextArcIndex_++, line);
        frames_.push_back(Frame::ArcObject);
        return true;
    case Frame::Vector:
        if (pending_.field == ArcField::Segment)
            return segmentFail(std::string("an array holding ") + describe(kind) + " in an end");
        return fieldFail(std::string("must be an array of 3 numbers, not an array holding ") + describe(kind));
    case Frame::ColorArray: return colorFail(std::string("an array holding ") + describe(kind));
    case Frame::Segment:
        if (kind != ValueKind::Array)
            return segmentFail("an array holding an object");
        count_ = 0;
        frames_.push_back(Frame::Vector);
        return true;
    case Frame::TopObject:
    case Frame::ArcObject:
    case Frame::InnerArc: break;
    }
    return openMember(kind);
}

bool ArcJsonHandler::openMember(ValueKind kind)
{
    switch (pending_.member) {
    case Member::Ignored:
    // Skips one level without touching frames_, so the matching close brings skipDepth_ back to 0
    // and reading goes on with the next member.
    case Member::Unknown: skipDepth_ = 1; return true;
    case Member::Arc:
        if (kind != ValueKind::Object)
            return arcFail(pending_.line, "\"arc\" must be an object, not an array");
        // The inner object belongs to the same arc: arcFrame_ and fields_ stay, so its members
        // join those beside it, and a fault in it leaves out the whole element.
        report_ = true;
        reportLine_ = pending_.line;
        frames_.push_back(Frame::InnerArc);
        return true;
    case Member::Arcs:
        if (kind != ValueKind::Array)
            return fail(pending_.line, "\"arcs\" must be an array of arcs, not an object");
        nextArcIndex_ = 0;
        frames_.push_back(Frame::Arcs);
        return true;
    case Member::Field: break;
    }
    const ArcFieldKind field = arcFieldKind(pending_.field);
    if (kind == ValueKind::Array && (field == ArcFieldKind::Vector || field == ArcFieldKind::Color)) {
        count_ = 0;
        frames_.push_back(field == ArcFieldKind::Vector ? Frame::Vector : Frame::ColorArray);
        return true;
    }
    if (kind == ValueKind::Array && field == ArcFieldKind::Segment) {
        ends_ = 0;
        frames_.push_back(Frame::Segment);
        return true;
    }
    switch (field) {
    case ArcFieldKind::Number: return fieldFail(std::string("must be a number, not ") + describe(kind));
    case ArcFieldKind::Vector: return fieldFail("must be an array of 3 numbers, not an object");
    case ArcFieldKind::Segment: return segmentFail("an object");
    case ArcFieldKind::Name: return fieldFail(std::string("must be a string, not ") + describe(kind));
    case ArcFieldKind::Color: break;
    }
    return colorFail("an object");
}

bool ArcJsonHandler::close()
{
    // Must come first, since it lowers the depth compared below: with arcFrame_ 2, closing a
    // vector leaves 3 and the arc stays open, while closing the arc's object leaves 2.
    const bool read = closeValue();
    // the arc's own container has closed, whether it was read or skipped
    if (frames_.size() + static_cast<std::size_t>(skipDepth_) <= arcFrame_)
        arcOpen_ = false;
    return read;
}

// The arc the parser is in, by its index: an element of "arcs", or a value of its own.
std::optional<int> ArcJsonHandler::openArc() const
{
    return arcOpen_ ? std::optional<int>(arcIndex_) : std::nullopt;
}

bool ArcJsonHandler::closeValue()
{
    if (skipDepth_ > 0) {
        --skipDepth_;
        return true;
    }
    const Frame frame = frames_.back();
    // Popped before the checks, so that on a fault arcFail counts just the containers still open:
    // "center": [1, 2] in an element of "arcs" leaves three frames, one of them to skip.
    frames_.pop_back();
    switch (frame) {
    case Frame::Vector:
        if (pending_.field == ArcField::Segment) {
            if (count_ != 3)
                return segmentFail("an array holding an array of " + std::to_string(count_));
            ++ends_;
            return true;
        }
        if (count_ != 3)
            return fieldFail("must be an array of 3 numbers, not an array of " + std::to_string(count_));
        return true;
    case Frame::Segment:
        if (ends_ != 2)
            return segmentFail("an array of " + std::to_string(ends_));
        return true;
    case Frame::ColorArray:
        if (count_ != 3)
            return colorFail("an array of " + std::to_string(count_));
        fields_.color = color_;
        return true;
    case Frame::Arcs:
    case Frame::InnerArc: return true;
    case Frame::ArcObject: return finishArc();
    case Frame::TopObject: break;
    }
    // A document's arcs were finished by their own objects; otherwise the top object was itself
    // the arc.
    return document_ ? true : finishArc();
}

void ArcJsonHandler::beginArc(int index, int line)
{
    // Clearing the lines is what empties the arc: values and segment keep earlier numbers, so they
    // may be read only where the field's line is set. The texts need clearing too, as finishArc
    // moves from them.
    fields_.lines.fill(0);
    fields_.name.clear();
    fields_.layer.clear();
    fields_.stepLabel.clear();
    fields_.color.reset();
    arcIndex_ = index;
    arcLine_ = line;
    arcFrame_ = frames_.size();
    arcOpen_ = true;
    report_ = false;
}

bool ArcJsonHandler::finishArc()
{
    const std::size_t outer = ArcJsonFields::index(ArcField::OuterStartPoint);
    const std::size_t start = ArcJsonFields::index(ArcField::StartPoint);
    // When an outer "startPoint" is read, an "arc" may still follow, so it waits in its own slot
    // until the object closes. Without a report it becomes the start point; either way the slot is
    // emptied before the fields are judged.
    if (!report_ && fields_.lines[outer] != 0) {
        fields_.lines[start] = fields_.lines[outer];
        fields_.values[start] = fields_.values[outer];
    }
    fields_.lines[outer] = 0;
    // A point or segment has used up an index as well, so arcs after it are still numbered by
    // their place in the array.
    if (isContext(fields_))
        return finishContext();
    std::variant<FieldArc, ArcProblem> built = arcFromFields(fields_, arcLine_);
    if (const ArcProblem* problem = std::get_if<ArcProblem>(&built))
        return arcFail(problem->line, problem->message);
    // Checked after the geometry, so an arc with both at fault is reported for its geometry alone,
    // and nothing is stored until both pass.
    const auto step = stepFromFields(fields_);
    if (const ArcProblem* problem = std::get_if<ArcProblem>(&step))
        return arcFail(problem->line, problem->message);
    const FieldArc& arc = std::get<FieldArc>(built);
    file_.arcs.push_back(JsonArc{arc.arc, std::move(fields_.name), fields_.color, std::move(fields_.layer), arcIndex_,
                                 arcLine_, std::get<std::optional<std::int64_t>>(step), std::move(fields_.stepLabel),
                                 arc.problems, arc.givenNormal, arc.rise});
    return true;
}

bool ArcJsonHandler::finishContext()
{
    const std::variant<std::array<glm::dvec3, 2>, ArcProblem> ends = contextFromFields(fields_);
    if (const ArcProblem* problem = std::get_if<ArcProblem>(&ends))
        return arcFail(problem->line, problem->message);
    const auto step = stepFromFields(fields_);
    if (const ArcProblem* problem = std::get_if<ArcProblem>(&step))
        return arcFail(problem->line, problem->message);
    const auto& [start, end] = std::get<std::array<glm::dvec3, 2>>(ends);
    file_.context.push_back(JsonContext{start, end, arcLine_, std::get<std::optional<std::int64_t>>(step),
                                        std::move(fields_.stepLabel)});
    return true;
}

void ArcJsonHandler::warnUnknown(const std::string& name, int line)
{
    // insert tells whether the name is new, so a name repeated over many arcs is warned of once,
    // at the line where it first came.
    if (warned_.insert(name).second)
        file_.warnings.push_back({line, "ignoring unknown field " + quotedName(name)});
}

// The members of a document other than "arcs" are not the arc's: they were read as if the
// document were one arc until "arcs" came.
void ArcJsonHandler::warnTopFieldsUnknown()
{
    if (report_)
        warnUnknown("arc", reportLine_);
    // Warnings come in the order of ArcField, not of the file. Members read inside a report's
    // "arc" sit in the same slots and are named as well.
    for (std::size_t i = 0; i < kArcFieldCount; ++i)
        if (fields_.lines[i] != 0)
            warnUnknown(arcFieldName(static_cast<ArcField>(i)), fields_.lines[i]);
    fields_.lines.fill(0);
}

// The false must reach the parser, as that is what stops it, so callers return this result
// unchanged.
bool ArcJsonHandler::fail(int line, std::string message)
{
    problem_ = ArcProblem{line, std::move(message)};
    return false;
}

// The arc is left out, and whatever of it is still to come skipped.
bool ArcJsonHandler::arcFail(int line, const std::string& message)
{
    std::string whole = "arc " + std::to_string(arcIndex_) + ": " + message;
    if (wholeFile_)
        return fail(line, std::move(whole));
    file_.skipped.push_back({line, std::move(whole)});
    // The frames above arcFrame_ are the arc's containers still open. Inside "center" of an
    // element of "arcs" the stack holds 4 and arcFrame_ is 2, so two closes are skipped; the
    // shortened stack then has "arcs" on top, ready for the next element.
    skipDepth_ = static_cast<int>(frames_.size() - arcFrame_);
    frames_.resize(arcFrame_);
    return true;
}

bool ArcJsonHandler::tooLong(const std::string& text)
{
    return fail(counter_.lastTokenLine(), "a string of " + std::to_string(text.size()) + " bytes, longer than the " +
                                            std::to_string(kMaxJsonStringBytes) + " arcview reads");
}

bool ArcJsonHandler::fieldFail(const std::string& message)
{
    // pending_ is still the member at fault here, because key leaves it alone while anything is
    // being skipped.
    return arcFail(pending_.line, std::string("\"") + arcFieldName(pending_.field) + "\" " + message);
}

bool ArcJsonHandler::segmentFail(const std::string& what)
{
    return arcFail(pending_.line, "\"segment\" must be [[x, y, z], [x, y, z]] of numbers, not " + what);
}

bool ArcJsonHandler::colorFail(const std::string& what)
{
    return arcFail(pending_.line, "\"color\" must be [r, g, b] of numbers from 0 to 1 or \"#rrggbb\", not " + what);
}
