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

#include "geometry/ArcProblems.h"
#include "geometry/CircleArc.h"
#include "io/GcodeLines.h"
#include "io/ReadError.h"
#include "io/SourceParts.h"

// Where an arc came from, all in text: what its report and the panel show of it.
struct ArcSource {
    std::string file;                   // as it was named
    int line = 0;                       // 1-based: the entity's "0" group, or the arc's brace
    std::string entity;                 // "ARC", "CIRCLE", "LWPOLYLINE", "POLYLINE"; "JSON" in JSON
    std::string handle;                 // DXF group 5, empty when the file has none
    std::string layer;                  // DXF group 8, or a JSON arc's "layer"
    std::vector<std::string> blockPath; // INSERTed blocks from the outside in; empty: model space
    int index = 0;                      // from 0, in the order the file gives its arcs
    std::vector<InsertPlace> inserts;   // the INSERT of each block of blockPath, in its order
    HiddenAtStart hidden = HiddenAtStart::No;
    std::string units;                  // the file's unit (DXF $INSUNITS), empty when it names none
};

// The texts the arcs of one file name: each entity type, layer and block path once however
// many arcs name it, and a name or a handle once an arc that gives one. An arc holds indices
// into them, a few bytes where the texts themselves were some 150; 0 is the empty text (and
// model space).
class FileTexts {
public:
    // a text many arcs may name alike
    std::uint32_t shared(std::string_view text);
    // a text of one arc
    std::uint32_t own(std::string text);
    std::uint32_t blockPath(const std::vector<std::string>& blocks);
    std::uint32_t insertPath(const std::vector<InsertPlace>& places);
    const std::string& text(std::uint32_t i) const { return texts[i]; }
    const std::vector<std::string>& blocks(std::uint32_t i) const { return paths[i]; }
    const std::vector<InsertPlace>& inserts(std::uint32_t i) const { return insertPaths[i]; }
    // one past the last index of text(): what a table over the texts must hold
    std::size_t textCount() const { return texts.size(); }
    std::size_t blockPathCount() const { return paths.size(); }

private:
    std::vector<std::string> texts{std::string()};
    std::vector<std::vector<std::string>> paths{std::vector<std::string>()};
    std::map<std::string, std::uint32_t, std::less<>> sharedIndex;
    std::map<std::vector<std::string>, std::uint32_t> pathIndex;
    std::vector<std::vector<InsertPlace>> insertPaths{std::vector<InsertPlace>()};
    std::map<std::vector<InsertPlace>, std::uint32_t> insertPathIndex;
};

// An arc's source as its file holds it: ArcSource's texts as indices into the file's FileTexts.
struct SourceRef {
    int line = 0;
    int index = 0;
    std::uint32_t entity = 0;
    std::uint32_t handle = 0;
    std::uint32_t layer = 0;
    std::uint32_t blockPath = 0;
    std::uint32_t inserts = 0; // 0: none, out of model space
};

struct FileArc {
    CircleArc arc;
    std::optional<glm::vec3> color; // red, green, blue from 0 to 1, when the file gives one
    SourceRef source;
    std::uint32_t name = 0;         // into the file's texts: empty when the file gives none
    std::int64_t step = 0;          // the step it belongs to; 0 before a stream's first step
    ArcProblems problems = 0;       // what is wrong with it, as read
    HiddenAtStart hidden = HiddenAtStart::No;
    // a helix's climb along the normal from its start to its end, in the file's unit, spread
    // evenly over the sweep; 0 for a flat arc (all but G-code's helical moves)
    double rise = 0;
};

// A DXF drawing's LINE entities and straight polyline segments, a toolpath's straight moves,
// shown for context.
struct ContextLine {
    glm::dvec3 start;
    glm::dvec3 end;
    std::int64_t step = 0; // as FileArc::step
    std::uint32_t layer = 0; // into the file's texts, as an arc's
    HiddenAtStart hidden = HiddenAtStart::No;
    // a toolpath's rapid traverse (G0): drawn fainter than the moves that cut; in the padding
    bool faint = false;
};

struct ArcFile {
    std::string path; // as it was named
    std::vector<FileArc> arcs;
    FileTexts texts; // what the arcs' names and sources index
    std::vector<ContextLine> lines;
    // "FILE:LINE: ..." lines a reader has to say about a file it could read; of the entities
    // or arcs left out for a fault, the first of each reason
    std::vector<std::string> warnings;
    // what the file left out, by reason, with its count
    std::map<std::string, int> skipped;
    // Every step its arcs and lines belong to, with its label (empty when none was given).
    // Empty for a file without steps: then nothing of it is ever hidden by step.
    std::map<std::int64_t, std::string> steps;
    // the drawing's unit, as io/DxfUnits.h names it; empty when the file names none
    std::string units;
    // the normal as the file gave it, of each arc flagged "normal not unit", by its place in
    // arcs: few arcs have one, and the others need not carry room for it
    std::map<std::size_t, glm::dvec3> givenNormals;
};

// An arc of file, added with its texts: the one road by which readers make a file's arcs.
struct ArcOrigin {
    std::string name;
    std::optional<glm::vec3> color;
    int line = 0;
    int index = 0;
    std::string_view entity;
    std::string handle;
    std::string_view layer;
    const std::vector<std::string>* blockPath = nullptr; // none: model space
    std::int64_t step = 0;
    const std::vector<InsertPlace>* inserts = nullptr; // none: model space
    HiddenAtStart hidden = HiddenAtStart::No;
};
FileArc& addArc(ArcFile& file, const CircleArc& arc, ArcOrigin origin);

// What is wrong with the arc just added to file, and its normal as given when that was not
// unit length (kept in ArcFile::givenNormals).
void flagLastArc(ArcFile& file, ArcProblems problems, const std::optional<glm::dvec3>& givenNormal = std::nullopt);

// The arc's source and its name, in text.
ArcSource sourceOf(const ArcFile& file, const FileArc& arc);
inline const std::string& nameOf(const ArcFile& file, const FileArc& arc) { return file.texts.text(arc.name); }
// The normal the file gave arc i of it, when it was flagged "normal not unit".
std::optional<glm::dvec3> givenNormalOf(const ArcFile& file, std::size_t i);

// The arcs of part added at the end of file, their texts taken into file's, numbered on from
// first (their index is first + their place in part); lines and steps are the caller's.
void appendArcs(ArcFile& file, const ArcFile& part, int first);

// Notes step among steps (an ArcFile's), with label when it has none yet: a step keeps the
// first label given for it.
void noteStep(std::map<std::int64_t, std::string>& steps, std::int64_t step, const std::string& label);

// Big enough for ten million arcs in any of the formats; a larger file is refused unread.
inline constexpr std::uint64_t kDefaultMaxFileBytes = std::uint64_t{4} << 30;

// The kind a file is read as: by its name and first bytes (readArcBytes), or the one named.
enum class FileFormat { ByName, Json, Dxf, Svg, Gcode };

struct ReadOptions {
    std::uint64_t maxFileBytes = kDefaultMaxFileBytes;
    // --format: every file, standard input too, read as this kind whatever its name
    FileFormat format = FileFormat::ByName;
    // of a G-code program: the blocks its loops and calls run again (io/GcodeLines.h)
    std::uint64_t maxGcodeRepeats = kDefaultMaxGcodeRepeats;
};

// DXF by a .dxf name, JSON by .json, .ndjson or .jsonl, SVG by .svg, else by the first bytes:
// '{' for JSON, "<?xml" or "<svg" for SVG, a DXF group, "AutoCAD Binary DXF" or a DWG's "AC10"
// for DXF (whose reader refuses the binary ones by name); bytes of none of these kinds are
// G-code by a .nc, .ngc, .gcode or .tap name. A file of no kind is an error at its first line,
// one over the size limit at line 0. Pure.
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
