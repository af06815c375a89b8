#include "io/GcodeReader.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "io/DxfGroups.h"
#include "io/GcodeFlow.h"
#include "io/GcodeLines.h"
#include "io/GcodeParameters.h"
#include "io/GcodeState.h"
#include "io/GcodeWords.h"

namespace {

constexpr char kEndOffCircle[] = "end off circle";

// A G or M word's number times ten, so that G90.1 is 901 and G2 is 20.
int code(double value) { return static_cast<int>(std::lround(value * 10)); }

std::string figure(double value, int digits = 6)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

// The words of one block that a move or a setting reads, gathered before any is acted on:
// a controller applies a block's words in its own order, not the order written.
struct Block {
    std::optional<double> axis[3];
    std::optional<double> offset[3]; // I J K
    std::optional<double> r, p, l, n;
    std::optional<double> polar[2]; // '@' distance and '^' angle: the XY position in polar form
    int motion = -1;         // G0-G3 in this block
    int nonModal = 0;        // G10, G92, G92.1, G92.2 (as code())
    std::vector<int> gCodes; // the rest, in order
    bool end = false;        // M2, M30
    bool hasAxis() const { return axis[0] || axis[1] || axis[2] || polar[0] || polar[1]; }
};

class Reader {
public:
    Reader(const std::string& path, ArcFile& file) : path_(path), file_(file), parameters_(state_) {}

    const GcodeParameters& parameters() const { return parameters_; }
    GcodeParameters& parameters() { return parameters_; }
    // false when the block ends the program
    bool block(const GcodeLine& line, int lineNumber);
    // as io/DxfUnits.h names them; empty when the file gives no G20 or G21
    std::string units() const
    {
        return !unitGiven_ ? std::string() : state_.fileInch.value_or(false) ? "inches" : "millimeters";
    }

private:
    void name(const std::string& what, int lineNumber);
    void assign(const GcodeLine& line, int lineNumber);
    void gather(const GcodeLine& line, Block& b, int lineNumber);
    void settings(const Block& b, int lineNumber);
    void move(const Block& b, int lineNumber);
    void arc(const Block& b, const glm::dvec3& end, int lineNumber);
    void polarTarget(const Block& b, glm::dvec3& target) const;
    void leaveOut(const std::string& reason, int lineNumber);

    const std::string& path_;
    ArcFile& file_;
    GcodeState state_;
    GcodeParameters parameters_;
    std::set<std::string> named_;
    int index_ = 0;
    bool unitGiven_ = false;
};

void Reader::name(const std::string& what, int lineNumber)
{
    if (named_.insert(what).second)
        file_.warnings.push_back(path_ + ":" + std::to_string(lineNumber) + ": " + what + " is not read; passed over");
}

void Reader::leaveOut(const std::string& reason, int lineNumber)
{
    if (file_.skipped[reason]++ == 0)
        file_.warnings.push_back(path_ + ":" + std::to_string(lineNumber) + ": " + reason + " (left out)");
}

void Reader::gather(const GcodeLine& line, Block& b, int lineNumber)
{
    for (const GcodeWord& w : line.words) {
        // apart from the letters' switch, which they would widen past its table
        if (w.letter == '@' || w.letter == '^') {
            b.polar[w.letter == '^'] = w.value;
            continue;
        }
        switch (w.letter) {
        case 'X': b.axis[0] = w.value; break;
        case 'Y': b.axis[1] = w.value; break;
        case 'Z': b.axis[2] = w.value; break;
        case 'I': b.offset[0] = w.value; break;
        case 'J': b.offset[1] = w.value; break;
        case 'K': b.offset[2] = w.value; break;
        case 'R': b.r = w.value; break;
        case 'P': b.p = w.value; break;
        case 'L': b.l = w.value; break;
        case 'N': b.n = w.value; break;
        case 'F': case 'S': case 'T': break; // feed, speed and tool do not move the path
        case 'G': {
            const int g = code(w.value);
            if (g == 0 || g == 10 || g == 20 || g == 30)
                b.motion = g / 10;
            else if (g == 100 || g == 920 || g == 921 || g == 922)
                b.nonModal = g;
            else
                b.gCodes.push_back(g);
            break;
        }
        case 'M': {
            const int m = code(w.value);
            if (m == 20 || m == 300)
                b.end = true;
            else if (m > 90 && m != 480 && m != 490)
                name("M" + figure(w.value), lineNumber);
            break;
        }
        default: name(std::string("the word ") + w.letter, lineNumber);
        }
    }
}

void Reader::settings(const Block& b, int lineNumber)
{
    for (const int g : b.gCodes) {
        switch (g) {
        case 170: state_.plane = GcodePlane::XY; break;
        case 180: state_.plane = GcodePlane::ZX; break;
        case 190: state_.plane = GcodePlane::YZ; break;
        case 200: case 210:
            state_.inch = g == 200;
            state_.fixUnit();
            unitGiven_ = true;
            break;
        case 900: state_.absolute = true; break;
        case 910: state_.absolute = false; break;
        case 901: state_.arcAbsolute = true; break;
        case 911: state_.arcAbsolute = false; break;
        case 540: case 550: case 560: case 570: case 580: case 590: state_.workSystem = g / 10 - 54; break;
        case 800: state_.motion = -1; break;
        // dwell, cutter compensation off, path control, feed modes: the path stays as written
        case 40: case 400: case 490: case 610: case 611: case 640: case 930: case 940: case 950: break;
        default: name("G" + figure(g / 10.0), lineNumber);
        }
    }
    if (b.nonModal == 0)
        return;
    state_.fixUnit();
    const double scale = state_.scale();
    if (b.nonModal == 100) {
        const int l = b.l ? static_cast<int>(std::lround(*b.l)) : 0;
        const int p = b.p ? static_cast<int>(std::lround(*b.p)) : -1;
        if ((l != 2 && l != 20) || p < 0 || p > 6) {
            name("G10 without L2 or L20 and P0 to P6", lineNumber);
            return;
        }
        glm::dvec3& work = state_.workOffsets[static_cast<std::size_t>(p == 0 ? state_.workSystem : p - 1)];
        const glm::dvec3 here = state_.machine - state_.axisOffset;
        for (int a = 0; a < 3; ++a)
            if (b.axis[a])
                work[a] = l == 2 ? *b.axis[a] * scale : here[a] - *b.axis[a] * scale;
    } else if (b.nonModal == 920) {
        const glm::dvec3 work = state_.workOffsets[static_cast<std::size_t>(state_.workSystem)];
        for (int a = 0; a < 3; ++a)
            if (b.axis[a])
                state_.axisOffset[a] = state_.machine[a] - work[a] - *b.axis[a] * scale;
    } else {
        state_.axisOffset = glm::dvec3(0.0);
    }
}

void Reader::move(const Block& b, int lineNumber)
{
    if (b.motion >= 0)
        state_.motion = b.motion;
    // the axis words of G10 and G92 are theirs
    const bool moves = b.nonModal == 0 && (b.hasAxis() || (state_.motion >= 2 && (b.offset[0] || b.offset[1] || b.offset[2] || b.r)));
    if (!moves || state_.motion < 0)
        return;
    state_.fixUnit();
    const double scale = state_.scale();
    glm::dvec3 target = state_.program();
    for (int a = 0; a < 3; ++a)
        if (b.axis[a])
            target[a] = state_.absolute ? *b.axis[a] * scale : target[a] + *b.axis[a] * scale;
    if (b.polar[0] || b.polar[1])
        polarTarget(b, target);
    const glm::dvec3 end = target + state_.offset();
    if (state_.motion >= 2) {
        arc(b, end, lineNumber);
    } else {
        ContextLine line{state_.machine, end, 0, file_.texts.shared(state_.motion == 0 ? "G0" : "G1")};
        line.faint = state_.motion == 0;
        file_.lines.push_back(line);
    }
    state_.machine = end;
}

// As LinuxCNC places '@' and '^': about the program's origin, what is not given kept from
// where the tool is, and under G91 both added to where the tool is in that polar form.
void Reader::polarTarget(const Block& b, glm::dvec3& target) const
{
    constexpr double kRadiansPerDegree = 0.017453292519943295;
    const glm::dvec3 here = state_.program();
    const double scale = state_.scale();
    double distance = std::hypot(here.x, here.y);
    double angle = std::atan2(here.y, here.x) / kRadiansPerDegree;
    if (state_.absolute) {
        distance = b.polar[0] ? *b.polar[0] * scale : distance;
        angle = b.polar[1].value_or(angle);
    } else {
        distance += b.polar[0].value_or(0.0) * scale;
        angle += b.polar[1].value_or(0.0);
    }
    target.x = distance * std::cos(angle * kRadiansPerDegree);
    target.y = distance * std::sin(angle * kRadiansPerDegree);
}

void Reader::arc(const Block& b, const glm::dvec3& end, int lineNumber)
{
    const double scale = state_.scale();
    GcodeArcMove m;
    m.start = state_.machine;
    m.end = end;
    m.plane = state_.plane;
    m.clockwise = state_.motion == 2;
    m.turns = b.p ? static_cast<int>(std::lround(*b.p)) : 1;
    m.tolerance = state_.arcTolerance();
    if (b.r) {
        m.radius = *b.r * scale;
    } else {
        const PlaneAxes axes = planeAxes(state_.plane);
        if (b.offset[axes.first] || b.offset[axes.second]) {
            glm::dvec3 given(0.0);
            for (int a = 0; a < 3; ++a)
                given[a] = b.offset[a].value_or(0.0) * scale;
            m.center = state_.arcAbsolute ? given + state_.offset() : state_.machine + given;
        }
    }
    if (m.turns < 1) {
        leaveOut("an arc whose P is not a whole number of turns from 1", lineNumber);
        return;
    }
    const GcodeArcResult result = gcodeArc(m);
    if (!result.arc) {
        leaveOut(result.error, lineNumber);
        return;
    }
    std::string label;
    if (result.endOffCircle != 0)
        label = std::string(kEndOffCircle) + " by " + figure(result.endOffCircle);
    // every digit of a line number, however long the program
    std::string handle = b.n ? "N" + figure(*b.n, 15) : std::string();
    addArc(file_, *result.arc,
           {std::move(label), std::nullopt, lineNumber, index_++, m.clockwise ? "G2" : "G3", std::move(handle), {}})
        .rise = m.clockwise ? -result.rise : result.rise; // along the arc's normal, which G2 turns over
    ArcProblems problems = shapeProblems(*result.arc);
    if (result.endOffCircle != 0)
        problems |= arc_problem::endOffCircle;
    flagLastArc(file_, problems);
}

// LinuxCNC sets a line's parameters once all of it is read: "#1=2 #2=#1" gives #2 the old #1.
void Reader::assign(const GcodeLine& line, int lineNumber)
{
    for (const GcodeAssignment& a : line.assignments) {
        if (a.parameter.index == 0)
            parameters_.set(a.parameter.name, a.value);
        else if (!parameters_.set(a.parameter.index, a.value))
            name("setting #" + std::to_string(a.parameter.index), lineNumber);
    }
    for (const std::string& unread : parameters_.unread)
        name(unread, lineNumber);
    parameters_.unread.clear();
}

bool Reader::block(const GcodeLine& line, int lineNumber)
{
    if (!line.assignments.empty() || !parameters_.unread.empty())
        assign(line, lineNumber);
    Block b;
    gather(line, b, lineNumber);
    settings(b, lineNumber);
    move(b, lineNumber);
    return !b.end;
}

} // namespace

std::variant<ArcFile, ReadError> readGcode(std::string_view bytes, const std::string& path, std::uint64_t maxRepeats)
{
    ArcFile file;
    Reader reader(path, file);
    GcodeFlow flow(bytes, reader.parameters(), maxRepeats);
    GcodeLine line;
    std::string message;
    bool opened = false; // by a first '%'
    GcodeCursor cursor{bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3u : 0u, 1}, here;
    std::string_view text;
    while (gcodeNextLine(bytes, cursor, here, text)) {
        if (!flow.run(here))
            return ReadError{path, here.line, flow.boundMessage()};
        if (text.size() > kMaxDxfLineBytes)
            return ReadError{path, here.line, "a line longer than the " + std::to_string(kMaxDxfLineBytes) + " bytes arcview reads"};
        if (!gcodeWords(text, reader.parameters(), line, message))
            return ReadError{path, here.line, message};
        if (line.percent) {
            if (opened)
                break;
            opened = true;
            continue;
        }
        if (line.oword.keyword != GcodeFlowWord::None) {
            if (!flow.step(line.oword, here, cursor, message))
                return ReadError{path, here.line, message};
            continue;
        }
        if (!reader.block(line, here.line))
            break;
    }
    file.units = reader.units();
    return file;
}
