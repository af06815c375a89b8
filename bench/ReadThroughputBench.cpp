// How fast files are read, in bytes a second, through readArcBytes as the viewer opens them:
// about 50 MB of JSON (a document, and one arc per line) and of DXF (arcs, circles, bulged
// polylines and inserted blocks), and the shapes that could turn a reader quadratic: lines of
// 60 KB and tens of thousands of blocks. Then the same 100,000 arcs as DXF, as SVG and as
// G-code, side by side, in arcs a second, and 100,000 arcs a G-code loop computes.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "io/ArcFile.h"

namespace {

constexpr std::size_t kTargetBytes = 50'000'000;

void append(std::string& text, double value)
{
    char digits[32];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string jsonArc(int i)
{
    std::string text = "{\"center\": [";
    append(text, 1000.0 + 0.7 * i);
    text += ", ";
    append(text, -0.3 * i);
    text += ", 0], \"normal\": [0, 0, 1], \"startDirection\": [1, 0, 0], \"radius\": ";
    append(text, 0.5 + 0.001 * i);
    text += ", \"sweepDegrees\": ";
    append(text, 10.0 + 0.0031 * i);
    return text + ", \"name\": \"arc " + std::to_string(i) + "\"}";
}

std::string jsonDocument()
{
    std::string text = "{\"arcs\": [\n";
    for (int i = 0; text.size() < kTargetBytes; ++i)
        text += (i > 0 ? ",\n" : "") + jsonArc(i);
    return text + "\n]}\n";
}

std::string ndjson()
{
    std::string text;
    for (int i = 0; text.size() < kTargetBytes; ++i)
        text += jsonArc(i) + "\n";
    return text;
}

void group(std::string& text, int code, const std::string& value)
{
    text += std::to_string(code);
    text += '\n';
    text += value;
    text += '\n';
}

void group(std::string& text, int code, double value)
{
    text += std::to_string(code);
    text += '\n';
    append(text, value);
    text += '\n';
}

void arcEntity(std::string& text, int i)
{
    group(text, 0, "ARC");
    group(text, 5, std::to_string(i + 16));
    group(text, 8, "Layer " + std::to_string(i % 7));
    group(text, 10, 0.7 * i);
    group(text, 20, -0.3 * i);
    group(text, 30, 0.0);
    group(text, 40, 0.5 + 0.001 * i);
    group(text, 50, 0.37 * i);
    group(text, 51, 0.37 * i + 45.0);
}

void polyline(std::string& text, int vertices)
{
    group(text, 0, "LWPOLYLINE");
    group(text, 8, "0");
    group(text, 90, std::to_string(vertices));
    group(text, 70, "0");
    for (int v = 0; v < vertices; ++v) {
        group(text, 10, 1.0 * v);
        group(text, 20, 0.5 * (v % 2));
        group(text, 42, v % 3 == 0 ? 0.0 : 0.4);
    }
}

void insert(std::string& text, const std::string& block, double x)
{
    group(text, 0, "INSERT");
    group(text, 8, "0");
    group(text, 2, block);
    group(text, 10, x);
    group(text, 20, 0.0);
    group(text, 30, 0.0);
}

void blockOpen(std::string& text, const std::string& name)
{
    group(text, 0, "BLOCK");
    group(text, 8, "0");
    group(text, 2, name);
    group(text, 70, "0");
    group(text, 10, 0.0);
    group(text, 20, 0.0);
    group(text, 30, 0.0);
}

// Blocks of a circle, arcs, polylines and inserts of them, in LF.
std::string dxfDrawing()
{
    std::string text;
    group(text, 0, "SECTION");
    group(text, 2, "BLOCKS");
    blockOpen(text, "WHEEL");
    group(text, 0, "CIRCLE");
    group(text, 8, "0");
    group(text, 10, 0.0);
    group(text, 20, 0.0);
    group(text, 40, 1.0);
    group(text, 0, "ENDBLK");
    group(text, 0, "ENDSEC");
    group(text, 0, "SECTION");
    group(text, 2, "ENTITIES");
    for (int i = 0; text.size() < kTargetBytes; ++i) {
        arcEntity(text, i);
        if (i % 10 == 0)
            polyline(text, 8);
        if (i % 20 == 0)
            insert(text, "WHEEL", 3.0 * i);
    }
    group(text, 0, "ENDSEC");
    group(text, 0, "EOF");
    return text;
}

// Few groups, each 60 KB long: names and texts.
std::string dxfLongLines()
{
    std::string text;
    group(text, 0, "SECTION");
    group(text, 2, "ENTITIES");
    for (int i = 0; text.size() < kTargetBytes / 10; ++i) {
        arcEntity(text, i);
        group(text, 0, "TEXT");
        group(text, 1, std::string(60'000, static_cast<char>('a' + i % 26)));
    }
    group(text, 0, "ENDSEC");
    group(text, 0, "EOF");
    return text;
}

// Tens of thousands of blocks, each inserting the one before.
std::string dxfManyBlocks()
{
    constexpr int kBlocks = 40'000;
    std::string text;
    group(text, 0, "SECTION");
    group(text, 2, "BLOCKS");
    for (int b = 0; b < kBlocks; ++b) {
        blockOpen(text, "B" + std::to_string(b));
        arcEntity(text, b);
        if (b % 200 != 0)
            insert(text, "B" + std::to_string(b - 1), 1.0);
        group(text, 0, "ENDBLK");
    }
    group(text, 0, "ENDSEC");
    group(text, 0, "SECTION");
    group(text, 2, "ENTITIES");
    for (int b = 199; b < kBlocks; b += 200)
        insert(text, "B" + std::to_string(b), 10.0 * b);
    group(text, 0, "ENDSEC");
    group(text, 0, "EOF");
    return text;
}

constexpr int kSideBySideArcs = 100'000;

// kSideBySideArcs ARC entities, each with its handle and layer.
std::string dxfArcs()
{
    std::string text;
    group(text, 0, "SECTION");
    group(text, 2, "ENTITIES");
    for (int i = 0; i < kSideBySideArcs; ++i)
        arcEntity(text, i);
    group(text, 0, "ENDSEC");
    group(text, 0, "EOF");
    return text;
}

// kSideBySideArcs arcs as a drawing program writes them: groups of a hundred shapes, each
// group moved and turned, each path of two arcs (flags in both forms) or a circle, with ids.
std::string svgArcs()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"500mm\" height=\"500mm\" "
                       "viewBox=\"0 0 5000 5000\">\n";
    int arcs = 0;
    for (int g = 0; arcs < kSideBySideArcs; ++g) {
        text += "<g id=\"g" + std::to_string(g) + "\" transform=\"translate(";
        append(text, 0.7 * g);
        text += " 3) rotate(";
        append(text, 0.37 * g);
        text += ")\">\n";
        for (int i = 0; i < 100 && arcs < kSideBySideArcs; ++i) {
            const int n = arcs;
            if (i % 3 == 2 || arcs + 1 == kSideBySideArcs) {
                text += "<circle id=\"c" + std::to_string(n) + "\" cx=\"";
                append(text, 0.7 * n);
                text += "\" cy=\"";
                append(text, -0.3 * n);
                text += "\" r=\"";
                append(text, 0.5 + 0.001 * n);
                text += "\"/>\n";
                arcs += 1;
                continue;
            }
            text += "<path id=\"p" + std::to_string(n) + "\" d=\"M";
            append(text, 0.7 * n);
            text += " ";
            append(text, -0.3 * n);
            text += "a5 5 0 0110 0A 7,7 0 1 0 ";
            append(text, 0.7 * n + 20);
            text += ",";
            append(text, -0.3 * n + 4);
            text += "\"/>\n";
            arcs += 2;
        }
        text += "</g>\n";
    }
    return text + "</svg>\n";
}

// kSideBySideArcs arcs of a toolpath as CAM writes one: numbered lines, IJK and R arcs, a feed move
// every few arcs, four decimals.
std::string gcodeArcs()
{
    std::string text = "%\n(bench)\nG21 G17 G90 F600\nG0 X0 Y0 Z1\n";
    char line[128];
    double x = 0;
    for (int i = 0; i < kSideBySideArcs; ++i) {
        const double r = 0.5 + 0.001 * (i % 1000);
        if (i % 2 == 0)
            std::snprintf(line, sizeof line, "N%d G2 X%.4f Y0.0000 I%.4f J0.0000\n", i, x + 2 * r, r);
        else
            std::snprintf(line, sizeof line, "N%d G3 X%.4f Y0.0000 R%.4f\n", i, x + 2 * r, r);
        text += line;
        x += 2 * r;
        if (i % 4 == 3) {
            std::snprintf(line, sizeof line, "G1 X%.4f Y0.0000\n", x);
            text += line;
        }
    }
    return text + "M2\n%\n";
}

// The same kind of arcs from a subroutine a loop calls, each value an expression: what a line
// of LinuxCNC's parameters and O words costs beside a plain one.
std::string gcodeComputedArcs()
{
    return "%\n(bench)\nG21 G17 G90 F600\nG0 X0 Y0 Z1\n#<_x> = 0\n"
           "o<pair> sub\n"
           "  #<r> = [0.5 + 0.001 * [#1 MOD 1000]]\n"
           "  G2 X[#<_x> + 2 * #<r>] Y0 I#<r> J0\n"
           "  #<_x> = [#<_x> + 2 * #<r>]\n"
           "  #<r> = [0.5 + 0.001 * [[#1 + 1] MOD 1000]]\n"
           "  G3 X[#<_x> + 2 * #<r>] Y0 R#<r>\n"
           "  #<_x> = [#<_x> + 2 * #<r>]\n"
           "o<pair> endsub\n"
           "#1 = 0\n"
           "o1 while [#1 LT " + std::to_string(kSideBySideArcs) + "]\n"
           "  o<pair> call [#1]\n"
           "  #1 = [#1 + 2]\n"
           "o1 endwhile\n"
           "M2\n%\n";
}

void readAll(benchmark::State& state, const std::string& text, const std::string& path)
{
    for (auto _ : state) {
        auto result = readArcBytes(text, path);
        if (const auto* error = std::get_if<ReadError>(&result)) {
            state.SkipWithError(("the generated file did not read: " + error->message).c_str());
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

void readArcs(benchmark::State& state, const std::string& text, const std::string& path)
{
    readAll(state, text, path);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kSideBySideArcs);
}

void BM_JsonDocument(benchmark::State& state) { readAll(state, jsonDocument(), "bench.json"); }
void BM_Ndjson(benchmark::State& state) { readAll(state, ndjson(), "bench.ndjson"); }
void BM_Dxf(benchmark::State& state) { readAll(state, dxfDrawing(), "bench.dxf"); }
void BM_DxfLongLines(benchmark::State& state) { readAll(state, dxfLongLines(), "bench.dxf"); }
void BM_DxfManyBlocks(benchmark::State& state) { readAll(state, dxfManyBlocks(), "bench.dxf"); }
void BM_DxfArcs(benchmark::State& state) { readArcs(state, dxfArcs(), "bench.dxf"); }
void BM_SvgArcs(benchmark::State& state) { readArcs(state, svgArcs(), "bench.svg"); }
void BM_GcodeArcs(benchmark::State& state) { readArcs(state, gcodeArcs(), "bench.ngc"); }
void BM_GcodeComputedArcs(benchmark::State& state) { readArcs(state, gcodeComputedArcs(), "bench.ngc"); }

} // namespace

BENCHMARK(BM_JsonDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ndjson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dxf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxfLongLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxfManyBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxfArcs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgArcs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GcodeArcs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GcodeComputedArcs)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
