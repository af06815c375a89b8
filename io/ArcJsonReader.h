// Arcs from a JSON file: a document {"arcs": [ARC, ...]}, a single ARC (a whole --json report
// is one), or one ARC per line (NDJSON). docs/FORMAT.md says which members make an ARC.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "geometry/CircleArc.h"
#include "io/ReadError.h"

struct JsonArc {
    CircleArc arc;
    std::string name;               // empty when the file gives none
    std::optional<glm::vec3> color; // red, green, blue, each from 0 to 1
    int index;                      // from 0, in the order of the file
    int line;                       // 1-based line of the arc's opening brace
};

// A member the reader does not know: one per name and file, at the line it first appears.
struct ArcJsonWarning {
    int line;
    std::string message;
};

struct ArcJsonFile {
    std::vector<JsonArc> arcs;
    std::vector<ArcJsonWarning> warnings;
};

// Pure: reads the bytes given, never the file system; fileName only goes into the error. The
// first problem ends the reading. Linear in the size of the text.
std::variant<ArcJsonFile, ReadError> readArcJson(std::string_view bytes, const std::string& fileName);
