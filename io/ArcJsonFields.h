// The members of one arc as a JSON file gave them, and the arc they make: the panel's form
// (center, radius, start, sweep, tilt, azimuth in degrees) or the geometric form that --json
// writes (center, normal, startDirection or startPoint, radius, sweepDegrees).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <glm/glm.hpp>

#include "geometry/ArcProblems.h"
#include "geometry/CircleArc.h"

enum class ArcField {
    Center,
    Radius,
    Start,
    Sweep,
    Tilt,
    Azimuth,
    Normal,
    StartDirection,
    StartPoint,
    SweepDegrees,
    Name,
    Layer,
    Color,
    // the step an arc belongs to (a whole number) and that step's label
    Step,
    StepLabel,
    // context beside the arcs, as a stream sends it: an element that is one is no arc
    Point,
    Segment,
    // a helix's climb along the normal from its start to its end (geometric form only)
    Rise,
    // a report's own "startPoint" beside its "arc": a measurement, unless there is no "arc"
    OuterStartPoint,
};
inline constexpr std::size_t kArcFieldCount = static_cast<std::size_t>(ArcField::OuterStartPoint) + 1;

enum class ArcFieldKind { Number, Vector, Name, Color, Segment };

// Whether the field is one of the numbers that place the arc (centre, radius, angles,
// directions, start point), which may hold an infinity: the arc is then kept and flagged.
bool isShapeField(ArcField field);

// The member's name as written in the file ("startPoint" for both start points).
const char* arcFieldName(ArcField field);
ArcFieldKind arcFieldKind(ArcField field);

// What a member's name makes it: a field of the arc, a report's "arc", a document's "arcs", a
// member that is known but never read (a report's measurements), or unknown.
enum class ArcJsonMember { Field, Arc, Arcs, Ignored, Unknown };
struct ArcJsonMemberName {
    ArcJsonMember member;
    ArcField field; // for a Field
};
ArcJsonMemberName classifyArcJsonMember(std::string_view name);

// A colour written "#rrggbb" (either case), each channel from 0 to 1; nullopt for other text.
std::optional<glm::vec3> hexColor(std::string_view text);

struct ArcJsonFields {
    // per field, the 1-based line of its member; 0 while it is absent
    std::array<int, kArcFieldCount> lines{};
    // a number keeps its value in x; one beyond the range of a double is infinite
    std::array<glm::dvec3, kArcFieldCount> values{};
    std::string name;
    std::string layer;
    std::string stepLabel;
    std::optional<glm::vec3> color;
    std::array<glm::dvec3, 2> segment{};

    // where a field of kind Name keeps its text
    std::string& text(ArcField field)
    {
        return field == ArcField::Layer ? layer : field == ArcField::StepLabel ? stepLabel : name;
    }
    bool has(ArcField field) const { return lines[index(field)] != 0; }
    int line(ArcField field) const { return lines[index(field)]; }
    double number(ArcField field) const { return values[index(field)].x; }
    const glm::dvec3& vector(ArcField field) const { return values[index(field)]; }
    static std::size_t index(ArcField field) { return static_cast<std::size_t>(field); }
};

struct ArcProblem {
    int line;
    std::string message; // what is wrong, without the arc's index
    int column = 0;      // 1-based byte of the line, where it is known (a syntax error's)
};

// An arc as its fields make it, with what is wrong with it, and its normal as the file gave it
// when that was not unit length.
struct FieldArc {
    CircleArc arc{glm::dvec3(0.0), glm::dvec3(1.0, 0.0, 0.0), glm::dvec3(0.0, 0.0, 1.0), 0.0, 0.0};
    ArcProblems problems = 0;
    std::optional<glm::dvec3> givenNormal;
    double rise = 0.0; // "rise", 0 when not given
};

// The panel form builds the arc as the viewer builds it from its settings, bit for bit, with
// the start-up arc's values for what is absent. The geometric form keeps every arc with a centre.
// A normal whose squared length is off 1 by more than 1e-12 is normalised and flagged "normal
// not unit"; a start direction off perpendicular by a cosine over 1e-5 is flagged "start not
// perpendicular", and either way one off by more than 1e-12 is turned into the plane. A start
// point not |radius| from the centre (to within 1e-5 of the largest coordinate) is flagged
// "start off circle", its direction and the radius kept. A zero normal, or a start that is zero
// or along the normal, leaves that direction zero: the arc is its centre. Unit directions are
// kept bit for bit. A field that is not finite gives the arc as written, flagged by
// shapeProblems. arcLine is the line of the arc's opening brace, given with a missing field.
std::variant<FieldArc, ArcProblem> arcFromFields(const ArcJsonFields& fields, int arcLine);

// Whether the members are a point's or a segment's, context rather than an arc.
bool isContext(const ArcJsonFields& fields);
// The line's ends (a point's both at it), or the problem of an element that mixes a point or a
// segment with an arc's members or with the other.
std::variant<std::array<glm::dvec3, 2>, ArcProblem> contextFromFields(const ArcJsonFields& fields);

// The arc's "step", when given: a whole number a double holds exactly (up to 2^53 either way);
// else the problem at its line.
std::variant<std::optional<std::int64_t>, ArcProblem> stepFromFields(const ArcJsonFields& fields);
