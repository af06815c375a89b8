// Arcs from a JSON file: a document {"arcs": [ARC, ...]}, a single ARC (a whole --json report
// is one), or one ARC per line (NDJSON). docs/FORMAT.md says which members make an ARC.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "geometry/ArcProblems.h"
#include "geometry/CircleArc.h"
#include "io/ReadError.h"

struct JsonArc {
    CircleArc arc;
    std::string name;               // empty when the file gives none
    std::optional<glm::vec3> color; // red, green, blue, each from 0 to 1
    std::string layer;              // empty when the file gives none
    int index;                      // from 0, in the order of the file
    int line;                       // 1-based line of the arc's opening brace
    std::optional<std::int64_t> step; // the step it belongs to, when the file gives one
    std::string stepLabel;          // its step's label, empty when this arc gives none
    ArcProblems problems = 0;
    std::optional<glm::dvec3> givenNormal; // as written, when it was not unit length
    double rise = 0.0;                     // "rise": a helix's, as FileArc::rise
};

// A point or a segment a file gives beside its arcs, for context: both ends at a point.
struct JsonContext {
    glm::dvec3 start;
    glm::dvec3 end;
    int line;                         // 1-based line of its opening brace
    std::optional<std::int64_t> step; // as JsonArc's
    std::string stepLabel;
};

// A member the reader does not know: one per name and file, at the line it first appears. Or
// an arc left out, with why.
struct ArcJsonWarning {
    int line;
    std::string message;
};

struct ArcJsonFile {
    std::vector<JsonArc> arcs;
    std::vector<JsonContext> context; // in the order given
    std::vector<ArcJsonWarning> warnings;
    std::vector<ArcJsonWarning> skipped; // "arc N: ...", at the line of the fault
};

// Why an arc of the file was left out, as ArcFile::skipped counts it.
inline constexpr char kInvalidJsonArc[] = "arcs with a wrong or missing member";
// Beyond these a file is refused: a container inside this many others, a string (a key or a
// value) of more bytes.
inline constexpr int kMaxJsonDepth = 64;
inline constexpr std::size_t kMaxJsonStringBytes = 64 * 1024;

// Pure: reads the bytes given, never the file system; fileName only goes into the error. An arc
// that is valid JSON but not a valid arc (a member of the wrong type, missing, given twice, a
// zero normal...) is left out and the rest read; a syntax error, a value of the wrong shape at
// the top, a limit passed, or a file whose every arc was left out is an error (the first fault
// of such a file). Linear in the size of the text.
std::variant<ArcJsonFile, ReadError> readArcJson(std::string_view bytes, const std::string& fileName);

// readArcJson by the road every file can take, nlohmann's SAX parser, without the fast road for
// clean files (io/ArcJsonFast.h) that readArcJson tries first. Both give the same result.
std::variant<ArcJsonFile, ReadError> readArcJsonSax(std::string_view bytes, const std::string& fileName);
