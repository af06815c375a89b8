/*
 * Turns the fields gathered from one JSON object into an arc, a step number or a context segment.
 * Member names are looked up in one table first; once the fields are filled, arcFromFields chooses
 * between two ways of writing an arc, by panel angles or by vectors, and refuses a mix of them. A
 * missing or contradictory field ends in an ArcProblem with its line, while faulty geometry still
 * gives an arc, with flags that say what is wrong. No state is kept between calls: each result
 * rests on the fields passed in, where a line of 0 means the field is absent.
 */
#include "io/ArcJsonFields.h"

#include "geometry/ArcPlacement.h"
#include "geometry/Degrees.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {
// a direction written from a unit double vector is unit to about 1e-16: taken as written
constexpr double kUnitLengthSquaredTolerance = 1e-12;
// about the rounding of six significant digits, the most a program printing floats gives
constexpr double kPerpendicularCosineTolerance = 1e-5;
// Relative, not a length: startFromPoint multiplies it by the largest magnitude among the radius
// and the coordinates.
constexpr double kStartPointDistanceTolerance = 1e-5;
// below this the start direction is perpendicular to double rounding and kept as written
constexpr double kTurnIntoPlaneCosine = 1e-12;

// Centre and radius are in neither list, since both ways of writing an arc take them. The order
// here, not the file's, decides which name an error quotes.
const ArcField kPanelFields[] = {ArcField::Start, ArcField::Sweep, ArcField::Tilt, ArcField::Azimuth};
// Rise counts as geometric, so a "rise" beside "tilt" is refused, and a "rise" alone asks for the
// other geometric fields too.
const ArcField kGeometricFields[] = {ArcField::Normal, ArcField::StartDirection, ArcField::StartPoint,
                                     ArcField::SweepDegrees, ArcField::Rise};

std::string quoted(ArcField field) { return std::string("\"") + arcFieldName(field) + "\""; }

std::string shortest(double value)
{
    // The longest shortest form of a double takes 24 characters, so 32 always suffice. to_chars
    // writes no terminating zero, hence the string is built from the end pointer.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// field has a meaning only where member is Field; the other rows fill it with Center, which must
// not be read as the centre.
struct NamedMember {
    std::string_view name;
    ArcJsonMember member;
    ArcField field;
};

// Names are matched exactly, case included. OuterStartPoint has no row, so no member name leads to
// it. A field added here needs its name in arcFieldName too, and its kind in arcFieldKind unless
// it is a number.
const NamedMember kMembers[] = {
    {"center", ArcJsonMember::Field, ArcField::Center},
    {"radius", ArcJsonMember::Field, ArcField::Radius},
    {"normal", ArcJsonMember::Field, ArcField::Normal},
    {"startDirection", ArcJsonMember::Field, ArcField::StartDirection},
    {"sweepDegrees", ArcJsonMember::Field, ArcField::SweepDegrees},
    {"startPoint", ArcJsonMember::Field, ArcField::StartPoint},
    {"start", ArcJsonMember::Field, ArcField::Start},
    {"sweep", ArcJsonMember::Field, ArcField::Sweep},
    {"tilt", ArcJsonMember::Field, ArcField::Tilt},
    {"azimuth", ArcJsonMember::Field, ArcField::Azimuth},
    {"name", ArcJsonMember::Field, ArcField::Name},
    {"layer", ArcJsonMember::Field, ArcField::Layer},
    {"color", ArcJsonMember::Field, ArcField::Color},
    {"step", ArcJsonMember::Field, ArcField::Step},
    {"stepLabel", ArcJsonMember::Field, ArcField::StepLabel},
    {"point", ArcJsonMember::Field, ArcField::Point},
    {"segment", ArcJsonMember::Field, ArcField::Segment},
    {"rise", ArcJsonMember::Field, ArcField::Rise},
    {"arc", ArcJsonMember::Arc, ArcField::Center},
    {"arcs", ArcJsonMember::Arcs, ArcField::Center},
    // what --json reports beside the arc: worked out from it, so not read back
    {"direction", ArcJsonMember::Ignored, ArcField::Center},
    {"rectangle", ArcJsonMember::Ignored, ArcField::Center},
    {"endPoint", ArcJsonMember::Ignored, ArcField::Center},
    {"chordLength", ArcJsonMember::Ignored, ArcField::Center},
    {"arcLength", ArcJsonMember::Ignored, ArcField::Center},
    {"segments", ArcJsonMember::Ignored, ArcField::Center},
    {"source", ArcJsonMember::Ignored, ArcField::Center},
    // what a report says is wrong: the reader finds it again in the arc
    {"problems", ArcJsonMember::Ignored, ArcField::Center},
    {"givenNormal", ArcJsonMember::Ignored, ArcField::Center},
};

// -1 marks a character that is no hex digit, which hexColor tests for before it uses the value.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

double largestMagnitude(const glm::dvec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// The length without overflow or underflow of the squares, for components near the limits of
// a double.
double safeLength(const glm::dvec3& v)
{
    // (3e200, 4e200, 0) would overflow when squared. Divided by 4e200 it is (0.75, 1, 0), of
    // length 1.25, which scales back to 5e200. A zero vector is answered apart, as it would divide
    // 0 by 0.
    const double largest = largestMagnitude(v);
    return largest == 0.0 ? 0.0 : largest * glm::length(v / largest);
}

// nullopt when v has no direction to give: it is zero, or its length is past the largest double.
std::optional<glm::dvec3> unitDirection(const glm::dvec3& v)
{
    // Returned bit for bit: dividing by a length that is 1 but for rounding could change the last
    // digits of what the file gave.
    if (std::abs(glm::dot(v, v) - 1.0) <= kUnitLengthSquaredTolerance)
        return v;
    const double length = safeLength(v);
    if (length == 0.0 || !std::isfinite(length))
        return std::nullopt;
    // Both quotients stay near 1 even for huge or tiny components. (0, 3, 4) becomes (0, 0.75, 1)
    // over 1.25, which is (0, 0.6, 0.8).
    const double largest = largestMagnitude(v);
    return (v / largest) / (length / largest);
}

std::optional<ArcField> firstPresent(const ArcJsonFields& fields, const ArcField* begin, const ArcField* end)
{
    const ArcField* found = std::find_if(begin, end, [&](ArcField f) { return fields.has(f); });
    return found == end ? std::nullopt : std::optional<ArcField>(*found);
}

// No field is required: with none given this is a full circle of radius 3 about the origin.
CircleArc panelArc(const ArcJsonFields& fields)
{
    // the start-up arc's values
    const auto orDefault = [&](ArcField field, double value) { return fields.has(field) ? fields.number(field) : value; };
    const glm::dvec3 center = fields.has(ArcField::Center) ? fields.vector(ArcField::Center) : glm::dvec3(0.0);
    // the steps of arcFromSettings, so that the arc is the viewer's to the last bit
    const SinCos start = sinCosDegrees(orDefault(ArcField::Start, 0.0));
    // A 3x3 matrix has no room for a translation, so turn only rotates the directions; the centre
    // goes to CircleArc by itself.
    const glm::dmat3 turn(arcPlacement(center, orDefault(ArcField::Tilt, 0.0), orDefault(ArcField::Azimuth, 0.0)));
    return CircleArc(center, turn * glm::dvec3(start.cos, start.sin, 0.0), turn * glm::dvec3(0.0, 0.0, 1.0),
                     orDefault(ArcField::Radius, 3.0), orDefault(ArcField::Sweep, 360.0));
}

// The start direction startPoint gives, zero for one at the centre; off the circle radius
// gives it is flagged, and the arc keeps the radius given.
glm::dvec3 startFromPoint(const ArcJsonFields& fields, ArcProblems& problems)
{
    const glm::dvec3& center = fields.vector(ArcField::Center);
    const glm::dvec3& point = fields.vector(ArcField::StartPoint);
    const double radius = fields.number(ArcField::Radius);
    const glm::dvec3 offset = point - center;
    const double distance = safeLength(offset);
    // Subtracting the centre loses digits when it lies far from the origin, so the coordinates
    // count as well as the radius. With a centre at x = 1000 and a radius of 5 the scale is about
    // 1000, which allows about 0.01.
    const double scale = std::max({std::abs(radius), largestMagnitude(center), largestMagnitude(point)});
    if (std::abs(distance - std::abs(radius)) > kStartPointDistanceTolerance * scale)
        problems |= arc_problem::startOffCircle;
    const std::optional<glm::dvec3> direction = unitDirection(offset);
    if (!direction)
        return glm::dvec3(0.0);
    // a negative radius puts the start point opposite the start direction
    return radius < 0.0 ? -*direction : *direction;
}

// An arc with a centre but no plane (a zero normal) or no start in it: kept at its centre with
// the directions it lacks zero, drawn as a point there.
FieldArc unplacedArc(const ArcJsonFields& fields, FieldArc result, const glm::dvec3& normal,
                     const glm::dvec3& start)
{
    // The constructor normalises its directions, which a zero vector would not survive, so it is
    // given two sound axes and the real values are written over them afterwards.
    result.arc = CircleArc(fields.vector(ArcField::Center), glm::dvec3(1.0, 0.0, 0.0), glm::dvec3(0.0, 0.0, 1.0),
                           fields.number(ArcField::Radius), fields.number(ArcField::SweepDegrees));
    result.arc.normal = normal;
    result.arc.startDir = start;
    // Added to the flags the caller has already set in result, not put in their place.
    result.problems |= shapeProblems(result.arc);
    return result;
}

bool isFinite(const glm::dvec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The geometric fields as written, when one is not finite: nothing of such an arc can be
// normalised or checked, and it is kept to be seen for what it is.
std::optional<FieldArc> nonFiniteArc(const ArcJsonFields& fields, bool byDirection)
{
    const glm::dvec3& center = fields.vector(ArcField::Center);
    const glm::dvec3& normal = fields.vector(ArcField::Normal);
    // Two finite points can still differ by more than a double holds: 1e308 less -1e308 is
    // infinite. That is why the difference is tested below, not just the coordinates.
    const glm::dvec3 start = byDirection ? fields.vector(ArcField::StartDirection)
                                         : fields.vector(ArcField::StartPoint) - center;
    const double radius = fields.number(ArcField::Radius);
    const double sweep = fields.number(ArcField::SweepDegrees);
    // nullopt is the ordinary case here: all is finite, and geometricArc goes on.
    if (isFinite(center) && isFinite(normal) && isFinite(start) && std::isfinite(radius) && std::isfinite(sweep))
        return std::nullopt;
    CircleArc arc(center, start, normal, radius, sweep);
    // Written again after construction, so that the arc shows the directions as they were given,
    // not as normalised.
    arc.startDir = start;
    arc.normal = normal;
    return FieldArc{arc, arc_problem::notFinite, std::nullopt};
}

std::variant<FieldArc, ArcProblem> geometricArc(const ArcJsonFields& fields, int arcLine)
{
    // Reported at the arc's own line, since a field that is absent has none. The first one missing
    // in this order is the one named.
    for (ArcField required : {ArcField::Center, ArcField::Normal, ArcField::Radius, ArcField::SweepDegrees})
        if (!fields.has(required))
            return ArcProblem{arcLine, "missing field " + quoted(required)};
    const bool byDirection = fields.has(ArcField::StartDirection);
    if (!byDirection && !fields.has(ArcField::StartPoint))
        return ArcProblem{arcLine, "missing field \"startDirection\" or \"startPoint\""};
    // The later of the two lines is where the contradiction arises.
    if (byDirection && fields.has(ArcField::StartPoint))
        return ArcProblem{std::max(fields.line(ArcField::StartDirection), fields.line(ArcField::StartPoint)),
                          "give \"startDirection\" or \"startPoint\", not both"};
    // Must come before the length and angle checks: a comparison with NaN is false, so they could
    // pass such values without a flag.
    if (std::optional<FieldArc> unplaced = nonFiniteArc(fields, byDirection))
        return std::move(*unplaced);

    const glm::dvec3& givenNormal = fields.vector(ArcField::Normal);
    const std::optional<glm::dvec3> normal = unitDirection(givenNormal);
    FieldArc result;
    // The same test as in unitDirection, so the flag goes up just when the normal had to be
    // rescaled or has no direction. (0, 0, 2) has a squared length of 4: it is flagged and kept in
    // givenNormal, while the arc gets (0, 0, 1).
    if (!normal || std::abs(glm::dot(givenNormal, givenNormal) - 1.0) > kUnitLengthSquaredTolerance) {
        result.problems |= arc_problem::normalNotUnit;
        result.givenNormal = givenNormal;
    }
    // Zero stands for "no start direction" from here on, whether a zero "startDirection" or a
    // start point at the centre led to it.
    glm::dvec3 start(0.0);
    if (byDirection) {
        if (const std::optional<glm::dvec3> direction = unitDirection(fields.vector(ArcField::StartDirection)))
            start = *direction;
    } else {
        start = startFromPoint(fields, result.problems);
    }
    if (!normal)
        return unplacedArc(fields, result, glm::dvec3(0.0), glm::dvec3(0.0));
    if (start == glm::dvec3(0.0)) {
        result.problems |= arc_problem::startNotPerpendicular;
        return unplacedArc(fields, result, *normal, start);
    }
    // Both vectors are unit by now, so their dot product is the cosine of the angle between them;
    // 0 is perpendicular.
    const double cosine = glm::dot(start, *normal);
    // A flag does not stop the arc. A cosine of 0.001 is flagged and then turned into the plane
    // below; one of 1e-7 is turned without a flag.
    if (std::abs(cosine) > kPerpendicularCosineTolerance)
        result.problems |= arc_problem::startNotPerpendicular;
    if (std::abs(cosine) > kTurnIntoPlaneCosine) {
        // Takes away the part along the normal. A start of (0.6, 0, 0.8) with normal (0, 0, 1) has
        // cosine 0.8, leaving (0.6, 0, 0), which becomes (1, 0, 0).
        const std::optional<glm::dvec3> inPlane = unitDirection(start - cosine * *normal);
        // what is left of a start along the normal is rounding: it gives no direction
        if (!inPlane || std::abs(cosine) > 1.0 - kPerpendicularCosineTolerance)
            return unplacedArc(fields, result, *normal, glm::dvec3(0.0));
        start = *inPlane;
    }

    result.arc = CircleArc(fields.vector(ArcField::Center), start, *normal, fields.number(ArcField::Radius),
                           fields.number(ArcField::SweepDegrees));
    // the constructor normalises again, which can move a unit vector by an ulp
    result.arc.startDir = start;
    result.arc.normal = *normal;
    result.problems |= shapeProblems(result.arc);
    return result;
}
} // namespace

// Takes "#" and six hex digits in either case; any other form gives nullopt.
std::optional<glm::vec3> hexColor(std::string_view text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    glm::vec3 color;
    for (int channel = 0; channel < 3; ++channel) {
        // Channel 0 reads characters 1 and 2, channel 1 reads 3 and 4, channel 2 reads 5 and 6.
        const int high = hexDigit(text[static_cast<std::size_t>(1 + 2 * channel)]);
        const int low = hexDigit(text[static_cast<std::size_t>(2 + 2 * channel)]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // Division by 255 makes "ff" exactly 1: "#ff8000" gives 1, about 0.502 and 0.
        color[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return color;
}

ArcJsonMemberName classifyArcJsonMember(std::string_view name)
{
    for (const NamedMember& known : kMembers)
        if (known.name == name)
            return {known.member, known.field};
    // The field in this answer means nothing; callers must look at member first.
    return {ArcJsonMember::Unknown, ArcField::Center};
}

const char* arcFieldName(ArcField field)
{
    // There is no default case, so a compiler that warns of unhandled enum values points here when
    // a field is added. OuterStartPoint leaves the switch to share the name "startPoint".
    switch (field) {
    case ArcField::Center: return "center";
    case ArcField::Radius: return "radius";
    case ArcField::Start: return "start";
    case ArcField::Sweep: return "sweep";
    case ArcField::Tilt: return "tilt";
    case ArcField::Azimuth: return "azimuth";
    case ArcField::Normal: return "normal";
    case ArcField::StartDirection: return "startDirection";
    case ArcField::StartPoint: return "startPoint";
    case ArcField::SweepDegrees: return "sweepDegrees";
    case ArcField::Name: return "name";
    case ArcField::Layer: return "layer";
    case ArcField::Color: return "color";
    case ArcField::Step: return "step";
    case ArcField::StepLabel: return "stepLabel";
    case ArcField::Point: return "point";
    case ArcField::Segment: return "segment";
    case ArcField::Rise: return "rise";
    case ArcField::OuterStartPoint: break;
    }
    return "startPoint";
}

bool isShapeField(ArcField field)
{
    switch (field) {
    case ArcField::Center:
    case ArcField::Radius:
    case ArcField::Start:
    case ArcField::Sweep:
    case ArcField::Tilt:
    case ArcField::Azimuth:
    case ArcField::Normal:
    case ArcField::StartDirection:
    case ArcField::StartPoint:
    case ArcField::SweepDegrees:
    case ArcField::OuterStartPoint: return true;
    default: break;
    }
    return false;
}

ArcFieldKind arcFieldKind(ArcField field)
{
    switch (field) {
    case ArcField::Center:
    case ArcField::Normal:
    case ArcField::StartDirection:
    case ArcField::StartPoint:
    case ArcField::Point:
    case ArcField::OuterStartPoint: return ArcFieldKind::Vector;
    case ArcField::Segment: return ArcFieldKind::Segment;
    case ArcField::Name:
    case ArcField::Layer:
    case ArcField::StepLabel: return ArcFieldKind::Name;
    case ArcField::Color: return ArcFieldKind::Color;
    // A field not listed above counts as a number, so a new vector or text field must be added
    // here or it is read as the wrong type.
    default: break;
    }
    return ArcFieldKind::Number;
}

std::variant<FieldArc, ArcProblem> arcFromFields(const ArcJsonFields& fields, int arcLine)
{
    const std::optional<ArcField> panel = firstPresent(fields, std::begin(kPanelFields), std::end(kPanelFields));
    const std::optional<ArcField> geometric =
        firstPresent(fields, std::begin(kGeometricFields), std::end(kGeometricFields));
    // Presence alone decides, whatever the values: "tilt": 0 beside a "normal" is already a mix.
    if (panel && geometric)
        return ArcProblem{arcLine, "mixes the panel's " + quoted(*panel) + " with the geometric " + quoted(*geometric)};
    if (geometric) {
        std::variant<FieldArc, ArcProblem> arc = geometricArc(fields, arcLine);
        // Flagged and unplaced arcs take the rise as well. The panel form needs no such step,
        // since a "rise" makes the arc geometric.
        if (FieldArc* placed = std::get_if<FieldArc>(&arc); placed != nullptr && fields.has(ArcField::Rise))
            placed->rise = fields.number(ArcField::Rise);
        return arc;
    }
    // Also the road for an object with only a centre, a radius or neither, as those do not tell
    // the forms apart.
    const CircleArc arc = panelArc(fields);
    return FieldArc{arc, shapeProblems(arc), std::nullopt};
}

std::variant<std::optional<std::int64_t>, ArcProblem> stepFromFields(const ArcJsonFields& fields)
{
    // No step is not a fault: the answer is an empty optional, distinct from step 0.
    if (!fields.has(ArcField::Step))
        return std::optional<std::int64_t>();
    // beyond 2^53 a double no longer tells one whole number from the next
    constexpr double kLargestExact = 9007199254740992.0;
    const double step = fields.number(ArcField::Step);
    // 2.5 is refused here, and so is NaN, which differs from itself. An infinity equals its own
    // floor and is caught by the size test that follows.
    if (std::floor(step) != step)
        return ArcProblem{fields.line(ArcField::Step), "\"step\" must be a whole number, not " + shortest(step)};
    if (std::abs(step) > kLargestExact)
        return ArcProblem{fields.line(ArcField::Step), "\"step\" is " + shortest(step) +
                                                           ", past 9007199254740992, the largest a double holds exactly"};
    // The conversion comes after the range test because casting a double too large for 64 bits is
    // undefined.
    return std::optional<std::int64_t>(static_cast<std::int64_t>(step));
}

bool isContext(const ArcJsonFields& fields) { return fields.has(ArcField::Point) || fields.has(ArcField::Segment); }

// Meant for fields that isContext accepts: with neither a point nor a segment it would take the
// kind to be a segment.
std::variant<std::array<glm::dvec3, 2>, ArcProblem> contextFromFields(const ArcJsonFields& fields)
{
    const ArcField kind = fields.has(ArcField::Point) ? ArcField::Point : ArcField::Segment;
    const char* const name = arcFieldName(kind);
    if (fields.has(ArcField::Point) && fields.has(ArcField::Segment))
        return ArcProblem{fields.line(ArcField::Segment), "\"point\" and \"segment\" in one: one of them an element"};
    // a step and its label place it; nothing else of an arc belongs to it
    for (std::size_t i = 0; i < kArcFieldCount; ++i) {
        // lines is indexed by the enum's values, so the first stray field reported is the first in
        // the enum's order, not in the file's.
        const ArcField field = static_cast<ArcField>(i);
        if (fields.lines[i] != 0 && field != kind && field != ArcField::Step && field != ArcField::StepLabel)
            return ArcProblem{fields.lines[i], std::string("\"") + arcFieldName(field) + "\" beside \"" + name +
                                                   "\": a point or a segment is context, not an arc"};
    }
    // A point is given as a segment whose two ends coincide, so callers handle one shape.
    if (kind == ArcField::Point)
        return std::array<glm::dvec3, 2>{fields.vector(ArcField::Point), fields.vector(ArcField::Point)};
    return fields.segment;
}
