#include "io/ArcFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/ArcJsonReader.h"
#include "io/StreamText.h"
#include "io/DxfGroups.h"
#include "io/DxfReader.h"
#include "io/DxfText.h"
#include "io/SvgReader.h"
#include "io/GcodeReader.h"

#include <simdjson.h>

namespace {
enum class Format { Json, Dxf, Svg, Gcode, Unknown };

std::string lowerExtension(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The kind of a file is told from its name, or from as many of its first bytes as a line of
// DXF may hold: what a file holds past a line over that limit never changes which reader it
// goes to, so a file can stop being read there.
constexpr std::size_t kKindBytes = kMaxDxfLineBytes;

Format formatByBytes(std::string_view bytes);

// A G-code name is taken only for bytes of neither other kind, so that a JSON document or a
// drawing so named reads as it did before G-code was read.
Format formatOf(std::string_view bytes, const std::string& path)
{
    const std::string extension = lowerExtension(path);
    if (extension == "dxf")
        return Format::Dxf;
    if (extension == "json" || extension == "ndjson" || extension == "jsonl")
        return Format::Json;
    if (extension == "svg")
        return Format::Svg;
    const Format byBytes = formatByBytes(bytes);
    const bool gcode = extension == "nc" || extension == "ngc" || extension == "gcode" || extension == "tap";
    return byBytes == Format::Unknown && gcode ? Format::Gcode : byBytes;
}

Format formatByBytes(std::string_view bytes)
{
    const bool whole = bytes.size() <= kKindBytes;
    bytes = bytes.substr(0, kKindBytes);
    // a byte order mark, then blanks, come before what tells the kinds apart
    std::string_view rest = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? bytes.substr(3) : bytes;
    const std::size_t first = rest.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return Format::Unknown;
    rest = rest.substr(first);
    if (rest.front() == '{')
        return Format::Json;
    if (rest.substr(0, 5) == "<?xml" || rest.substr(0, 4) == "<svg")
        return Format::Svg;
    // the binary kinds say what they are; an ASCII drawing opens with the group 0 SECTION
    if (rest.substr(0, 18) == "AutoCAD Binary DXF" || rest.substr(0, 4) == "AC10")
        return Format::Dxf;
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos || trimmed(rest.substr(0, end)) != "0")
        return Format::Unknown;
    const std::string_view next = rest.substr(end + 1);
    const std::size_t nextEnd = next.find('\n');
    // a second line that runs past the bytes looked at is no SECTION, however it goes on
    if (nextEnd == std::string_view::npos && !whole)
        return Format::Unknown;
    return trimmed(next.substr(0, nextEnd)) == "SECTION" ? Format::Dxf : Format::Unknown;
}

} // namespace

void noteStep(std::map<std::int64_t, std::string>& steps, std::int64_t step, const std::string& label)
{
    std::string& kept = steps[step];
    if (kept.empty())
        kept = label;
}

std::uint32_t FileTexts::shared(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto found = sharedIndex.find(text);
    if (found != sharedIndex.end())
        return found->second;
    const auto index = static_cast<std::uint32_t>(texts.size());
    texts.emplace_back(text);
    sharedIndex.emplace(std::string(text), index);
    return index;
}

std::uint32_t FileTexts::own(std::string text)
{
    if (text.empty())
        return 0;
    texts.push_back(std::move(text));
    return static_cast<std::uint32_t>(texts.size() - 1);
}

std::uint32_t FileTexts::blockPath(const std::vector<std::string>& blocks)
{
    if (blocks.empty())
        return 0;
    const auto found = pathIndex.find(blocks);
    if (found != pathIndex.end())
        return found->second;
    const auto index = static_cast<std::uint32_t>(paths.size());
    paths.push_back(blocks);
    pathIndex.emplace(blocks, index);
    return index;
}

std::uint32_t FileTexts::insertPath(const std::vector<InsertPlace>& places)
{
    if (places.empty())
        return 0;
    const auto found = insertPathIndex.find(places);
    if (found != insertPathIndex.end())
        return found->second;
    const auto index = static_cast<std::uint32_t>(insertPaths.size());
    insertPaths.push_back(places);
    insertPathIndex.emplace(places, index);
    return index;
}

FileArc& addArc(ArcFile& file, const CircleArc& arc, ArcOrigin origin)
{
    FileTexts& texts = file.texts;
    const SourceRef source{origin.line,
                           origin.index,
                           texts.shared(origin.entity),
                           texts.own(std::move(origin.handle)),
                           texts.shared(origin.layer),
                           origin.blockPath != nullptr ? texts.blockPath(*origin.blockPath) : 0,
                           origin.inserts != nullptr ? texts.insertPath(*origin.inserts) : 0};
    file.arcs.push_back(
        {arc, origin.color, source, texts.own(std::move(origin.name)), origin.step, 0, origin.hidden});
    return file.arcs.back();
}

void flagLastArc(ArcFile& file, ArcProblems problems, const std::optional<glm::dvec3>& givenNormal)
{
    file.arcs.back().problems = problems;
    if (givenNormal)
        file.givenNormals[file.arcs.size() - 1] = *givenNormal;
}

std::optional<glm::dvec3> givenNormalOf(const ArcFile& file, std::size_t i)
{
    const auto found = file.givenNormals.find(i);
    return found == file.givenNormals.end() ? std::nullopt : std::optional<glm::dvec3>(found->second);
}

ArcSource sourceOf(const ArcFile& file, const FileArc& arc)
{
    const FileTexts& texts = file.texts;
    const SourceRef& s = arc.source;
    return {file.path,           s.line, texts.text(s.entity), texts.text(s.handle), texts.text(s.layer),
            texts.blocks(s.blockPath), s.index, texts.inserts(s.inserts), arc.hidden, file.units};
}

void appendArcs(ArcFile& file, const ArcFile& part, int first)
{
    file.arcs.reserve(file.arcs.size() + part.arcs.size());
    int index = first;
    for (std::size_t i = 0; i < part.arcs.size(); ++i) {
        const FileArc& arc = part.arcs[i];
        const SourceRef& s = arc.source;
        addArc(file, arc.arc,
               {nameOf(part, arc), arc.color, s.line, index++, part.texts.text(s.entity), part.texts.text(s.handle),
                part.texts.text(s.layer), &part.texts.blocks(s.blockPath), arc.step,
                &part.texts.inserts(s.inserts), arc.hidden})
            .rise = arc.rise;
        flagLastArc(file, arc.problems, givenNormalOf(part, i));
    }
}

namespace {
ArcFile fromJson(ArcJsonFile&& json, const std::string& path)
{
    ArcFile file;
    file.arcs.reserve(json.arcs.size());
    const bool stepped =
        std::any_of(json.arcs.begin(), json.arcs.end(), [](const JsonArc& arc) { return arc.step.has_value(); }) ||
        std::any_of(json.context.begin(), json.context.end(), [](const JsonContext& c) { return c.step.has_value(); });
    file.lines.reserve(json.context.size());
    for (const JsonContext& context : json.context) {
        const std::int64_t step = context.step.value_or(0);
        if (stepped)
            noteStep(file.steps, step, context.stepLabel);
        file.lines.push_back({context.start, context.end, step});
    }
    for (JsonArc& arc : json.arcs) {
        // in a file of steps an arc without one belongs to step 0, as a stream's arcs before its first
        const std::int64_t step = arc.step.value_or(0);
        if (stepped)
            noteStep(file.steps, step, arc.stepLabel);
        addArc(file, arc.arc,
               {std::move(arc.name), arc.color, arc.line, arc.index, "JSON", {}, arc.layer, nullptr, step})
            .rise = arc.rise;
        flagLastArc(file, arc.problems, arc.givenNormal);
    }
    for (const ArcJsonWarning& warning : json.warnings)
        file.warnings.push_back(path + ":" + std::to_string(warning.line) + ": " + warning.message);
    if (!json.skipped.empty()) {
        const ArcJsonWarning& first = json.skipped.front();
        file.warnings.push_back(path + ":" + std::to_string(first.line) + ": " + first.message + " (left out)");
        file.skipped[kInvalidJsonArc] = static_cast<int>(json.skipped.size());
    }
    return file;
}

int lineAt(std::string_view bytes, std::size_t offset)
{
    return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(offset), '\n'));
}

// JSON is UTF-8 text: a NUL or a byte that is not UTF-8 is refused where it is, before the
// parser sees it.
std::optional<ReadError> checkJsonText(std::string_view bytes, const std::string& path)
{
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos)
        return ReadError{path, lineAt(bytes, nul), "a NUL byte: a JSON file is text"};
    // simdjson's check is many times faster; only a text it refuses is scanned again, byte by
    // byte, for where its fault lies
    const std::size_t bad =
        simdjson::validate_utf8(bytes.data(), bytes.size()) ? std::string_view::npos : firstInvalidUtf8(bytes);
    if (bad == std::string_view::npos)
        return std::nullopt;
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(bytes[bad])));
    return ReadError{path, lineAt(bytes, bad), std::string("byte ") + hex + " is not UTF-8, which a JSON file must be"};
}

ArcFile fromDxf(const DxfDrawing& drawing, const std::string& path)
{
    ArcFile file;
    file.arcs.reserve(drawing.arcs.size());
    int index = 0;
    for (const DxfArc& arc : drawing.arcs) {
        const DxfArcSource& s = arc.source;
        addArc(file, CircleArc(arc.center, arc.startDirection, arc.normal, arc.radius, arc.sweepDegrees),
               {{}, std::nullopt, s.line, index++, s.entityType, s.handle, s.layer, &s.blockPath, 0, &s.inserts,
                s.hidden});
        flagLastArc(file, arc.problems);
    }
    file.lines.reserve(drawing.lines.size());
    for (const DxfLine& line : drawing.lines)
        file.lines.push_back({line.start, line.end, 0, file.texts.shared(line.layer), line.hidden});
    file.units = drawing.units;
    for (const DxfNote& note : drawing.warnings)
        file.warnings.push_back(path + ":" + std::to_string(note.line) + ": " + note.message);
    for (const DxfNote& note : drawing.skipped.faults)
        file.warnings.push_back(path + ":" + std::to_string(note.line) + ": " + note.message + " (left out)");
    file.skipped = drawing.skipped.counts;
    return file;
}

// The kind named, or the one its name and bytes tell.
Format formatFor(std::string_view bytes, const std::string& path, FileFormat named)
{
    switch (named) {
    case FileFormat::Json: return Format::Json;
    case FileFormat::Dxf: return Format::Dxf;
    case FileFormat::Svg: return Format::Svg;
    case FileFormat::Gcode: return Format::Gcode;
    case FileFormat::ByName: break;
    }
    return formatOf(bytes, path);
}

std::variant<ArcFile, ReadError> readByFormat(std::string_view bytes, const std::string& path, const ReadOptions& options)
{
    switch (formatFor(bytes, path, options.format)) {
    case Format::Json: {
        if (auto error = checkJsonText(bytes, path))
            return *error;
        auto json = readArcJson(bytes, path);
        if (auto* error = std::get_if<ReadError>(&json))
            return *error;
        return fromJson(std::get<ArcJsonFile>(std::move(json)), path);
    }
    case Format::Dxf: {
        auto dxf = readDxf(bytes, path);
        if (auto* error = std::get_if<ReadError>(&dxf))
            return *error;
        return fromDxf(std::get<DxfDrawing>(dxf), path);
    }
    case Format::Svg: return readSvg(bytes, path);
    case Format::Gcode: return readGcode(bytes, path, options.maxGcodeRepeats);
    case Format::Unknown: break;
    }
    return ReadError{path, 1, "not a JSON, DXF, SVG or G-code file arcview can read"};
}

// Closes the file it holds, if any, when it goes.
struct Descriptor {
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
    int fd;
};

// Where a line of a kind with a line limit (all but JSON) passes it, watched as the bytes come:
// the reader stops at that line, so nothing after it can change what it says, and a file of one
// endless line must not be read whole to be told so.
class LongLineWatch {
public:
    LongLineWatch(const std::string& path, FileFormat named) : path_(path), named_(named) {}

    // How many of bytes to keep, ending inside the first line over the limit; 0 while there is
    // none. Called as bytes grows, with all of it each time.
    std::size_t cutAfter(std::string_view bytes)
    {
        if (!decided_) {
            // a line passes the limit only once the bytes that tell the kind are all there
            if (bytes.size() < kKindBytes)
                return 0;
            decided_ = true;
            const Format format = formatFor(bytes, path_, named_);
            // XML has no line limit: a path's data is often one long line
            watching_ = format != Format::Json && format != Format::Svg;
            lineStart_ = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0; // the DXF reader skips it
        }
        for (; watching_ && scanned_ < bytes.size(); scanned_ = std::min(bytes.size(), scanned_ + kMaxDxfLineBytes)) {
            if (const std::size_t cut = cutInPiece(bytes.substr(0, std::min(bytes.size(), scanned_ + kMaxDxfLineBytes))))
                return cut;
        }
        return 0;
    }

private:
    // A piece no longer than the limit holds no whole line over it: only the line it starts in
    // can pass the limit in it.
    std::size_t cutInPiece(std::string_view bytes)
    {
        const std::size_t newline = bytes.find('\n', scanned_);
        const std::size_t lineEnd = newline == std::string_view::npos ? bytes.size() : newline;
        // one byte past the limit passes it, unless that byte is the CR of a CR LF
        const std::size_t pastLimit = lineStart_ + kMaxDxfLineBytes + 1;
        if (pastLimit <= lineEnd && bytes[pastLimit - 1] != '\r')
            return pastLimit;
        if (pastLimit + 1 <= lineEnd)
            return pastLimit + 1;
        if (newline != std::string_view::npos)
            lineStart_ = bytes.rfind('\n') + 1;
        return 0;
    }

    const std::string& path_;
    FileFormat named_;
    bool decided_ = false;
    bool watching_ = false;
    std::size_t lineStart_ = 0; // of the line the bytes so far end in
    std::size_t scanned_ = 0;
};

// What one read asks for: as much as a line may hold, so that a line over the limit is seen
// within a read of its end.
constexpr std::size_t kReadBytes = kMaxDxfLineBytes;

// The bytes of fd to its end, or one past limit of them (a file that grows while it is read
// still meets the size limit), or to where a line passes its limit (LongLineWatch). expected
// is the size to make room for at once. Memory is touched only as bytes arrive. Returns 0, or
// the errno of the read that failed.
int readAll(int fd, std::size_t expected, const ReadOptions& options, const std::string& path, std::string& bytes)
{
    const std::uint64_t limit = options.maxFileBytes;
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(expected, limit)) + 1);
    LongLineWatch watch(path, options.format);
    while (bytes.size() <= limit) {
        const std::size_t filled = bytes.size();
        // within the room made while the file is as large as it said, so that it is not moved
        const std::size_t room = filled < bytes.capacity() ? std::min(kReadBytes, bytes.capacity() - filled) : kReadBytes;
        bytes.resize(filled + static_cast<std::size_t>(std::min<std::uint64_t>(room, limit + 1 - filled)));
        const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
        bytes.resize(filled + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        if (const std::size_t cut = watch.cutAfter(bytes)) {
            bytes.resize(cut);
            break;
        }
    }
    return 0;
}

std::string tooLarge(std::uint64_t maxFileBytes)
{
    return "the file is larger than the " + std::to_string(maxFileBytes) + " bytes arcview reads";
}
} // namespace

std::variant<ArcFile, ReadError> readArcBytes(std::string_view bytes, const std::string& path,
                                              const ReadOptions& options)
{
    if (bytes.size() > options.maxFileBytes)
        return ReadError{path, 0, tooLarge(options.maxFileBytes)};
    auto read = readByFormat(bytes, path, options);
    if (auto* file = std::get_if<ArcFile>(&read))
        file->path = path;
    return read;
}

std::variant<ArcFile, ReadError> readArcFile(const std::string& path, const ReadOptions& options)
{
    // opened before its type is known, and so without waiting: the path may name a FIFO by now
    // even when it named a file a moment ago, and a FIFO's open would wait for a writer
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.fd < 0)
        return ReadError{path, 0, std::strerror(errno)};
    struct stat status = {};
    if (fstat(file.fd, &status) != 0)
        return ReadError{path, 0, std::strerror(errno)};
    if (S_ISDIR(status.st_mode))
        return ReadError{path, 0, std::strerror(EISDIR)};
    // a FIFO or a device could keep the reader waiting for ever
    if (!S_ISREG(status.st_mode))
        return ReadError{path, 0, "not a regular file"};
    if (static_cast<std::uint64_t>(status.st_size) > options.maxFileBytes)
        return ReadError{path, 0, tooLarge(options.maxFileBytes)};
    return readArcDescriptor(file.fd, static_cast<std::size_t>(status.st_size), path, options);
}

std::variant<ArcFile, ReadError> readArcDescriptor(int fd, std::size_t expectedBytes, const std::string& path,
                                                   const ReadOptions& options)
{
    std::string bytes;
    if (const int error = readAll(fd, expectedBytes, options, path, bytes))
        return ReadError{path, 0, std::strerror(error)};
    return readArcBytes(bytes, path, options);
}

namespace {
// Standard input is a stream, its lines taken as the live viewer takes them; a JSON document or
// a drawing piped in is read as the file it is.
std::variant<ArcFile, ReadError> readStandardInput(const ReadOptions& options)
{
    std::string bytes;
    if (const int error = readAll(STDIN_FILENO, 0, options, kStandardInput, bytes))
        return ReadError{kStandardInput, 0, std::strerror(error)};
    if (bytes.size() <= options.maxFileBytes && formatFor(bytes, kStandardInput, options.format) == Format::Json &&
        !checkJsonText(bytes, kStandardInput) && readsAsStream(bytes)) {
        // named by the stream's hello, if it sent one
        return readStreamText(bytes, kStandardInput);
    }
    return readArcBytes(bytes, kStandardInput, options);
}
} // namespace

std::variant<std::vector<ArcFile>, ReadError> readArcFiles(const std::vector<std::string>& paths,
                                                           const ReadOptions& options)
{
    std::vector<ArcFile> files;
    files.reserve(paths.size());
    for (const std::string& path : paths) {
        auto file = path == kStandardInput ? readStandardInput(options) : readArcFile(path, options);
        if (auto* error = std::get_if<ReadError>(&file))
            return *error;
        files.push_back(std::move(std::get<ArcFile>(file)));
    }
    return files;
}

std::string readErrorLine(const ReadError& error)
{
    std::string place = error.file;
    if (error.line > 0)
        place += ":" + std::to_string(error.line);
    if (error.line > 0 && error.column > 0)
        place += ":" + std::to_string(error.column);
    return "arcview: " + place + ": " + error.message + "\n";
}
