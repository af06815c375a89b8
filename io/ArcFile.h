// One file of arcs, whatever its format: the arcs with where each came from, a drawing's context
// lines, and what was left out. What the scene, its list and --json FILE take.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "geometry/CircleArc.h"
#include "io/ReadError.h"
#include "io/SharedText.h"

struct ArcSource {
    SharedText file;                    // as it was named, one copy for all its arcs
    int line = 0;                       // 1-based: the entity's "0" group, or the arc's brace
    std::string entity;                 // "ARC", "CIRCLE", "LWPOLYLINE", "POLYLINE"; "JSON" in JSON
    std::string handle;                 // DXF group 5, empty when the file has none
    std::string layer;                  // DXF group 8, or a JSON arc's "layer"
    std::vector<std::string> blockPath; // INSERTed blocks from the outside in; empty: model space
    int index = 0;                      // from 0, in the order the file gives its arcs
};

struct FileArc {
    CircleArc arc;
    std::string name;               // empty when the file gives none
    std::optional<glm::vec3> color; // red, green, blue from 0 to 1, when the file gives one
    ArcSource source;
    std::int64_t step = 0;          // the step it belongs to; 0 before a stream's first step
};

// A DXF drawing's LINE entities and straight polyline segments, shown for context.
struct ContextLine {
    glm::dvec3 start;
    glm::dvec3 end;
    std::int64_t step = 0; // as FileArc::step
};

struct ArcFile {
    std::string path; // as it was named
    std::vector<FileArc> arcs;
    std::vector<ContextLine> lines;
    // "FILE:LINE: ..." lines a reader has to say about a file it could read; of the entities
    // or arcs left out for a fault, the first of each reason
    std::vector<std::string> warnings;
    // what the file left out, by reason, with its count
    std::map<std::string, int> skipped;
    // Every step its arcs and lines belong to, with its label (empty when none was given).
    // Empty for a file without steps: then nothing of it is ever hidden by step.
    std::map<std::int64_t, std::string> steps;
};

// Notes step among steps (an ArcFile's), with label when it has none yet: a step keeps the
// first label given for it.
void noteStep(std::map<std::int64_t, std::string>& steps, std::int64_t step, const std::string& label);

// Big enough for ten million arcs in any of the formats; a larger file is refused unread.
inline constexpr std::uint64_t kDefaultMaxFileBytes = std::uint64_t{4} << 30;

struct ReadOptions {
    std::uint64_t maxFileBytes = kDefaultMaxFileBytes;
};

// DXF by a .dxf name, JSON by .json, .ndjson or .jsonl, else by the first bytes: '{' for JSON,
// a DXF group, "AutoCAD Binary DXF" or a DWG's "AC10" for DXF (whose reader refuses the binary
// ones by name). A file of neither kind is an error at its first line, one over the size limit
// at line 0. Pure.
std::variant<ArcFile, ReadError> readArcBytes(std::string_view bytes, const std::string& path,
                                              const ReadOptions& options = {});

// readArcBytes of the file at path. Only a regular file is read: a folder, a FIFO or a device is
// an error at line 0, as is a file that cannot be opened or read (the system's reason) and one
// over the size limit (refused before it is read). A FIFO never keeps it waiting, not even one
// that has just taken the file's place.
std::variant<ArcFile, ReadError> readArcFile(const std::string& path, const ReadOptions& options = {});

// readArcBytes of what fd gives from where it stands to its end, of any kind of file (a pipe
// too); expectedBytes is room made at once. It stops reading at the first line over the limit
// of a kind that has one (DXF's), where the reader would stop, or at one byte past the size
// limit: an endless stream of one line is refused at its line. readArcFile reads through it.
std::variant<ArcFile, ReadError> readArcDescriptor(int fd, std::size_t expectedBytes, const std::string& path,
                                                   const ReadOptions& options = {});

// The name that stands for standard input among the files: read to its end, as a pipe is.
inline constexpr const char* kStandardInput = "-";

// Every file in order, or the first error; kStandardInput reads standard input.
std::variant<std::vector<ArcFile>, ReadError> readArcFiles(const std::vector<std::string>& paths,
                                                           const ReadOptions& options = {});

// "arcview: FILE:LINE: message", with ":COLUMN" after the line when it is known, without either
// when the line is 0 (the whole file), and a newline.
std::string readErrorLine(const ReadError& error);
