// How fast arcs are read from JSON: 100,000 arcs in each of the reader's forms, about 15 MB of
// one arc per line and more for the --json reports, in bytes a second.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

#include "scene/ArcFromSettings.h"
#include "io/ArcReportJson.h"
#include "io/ArcJsonReader.h"
#include "io/StreamMessage.h"

namespace {

constexpr int kArcs = 100000;

AppSettings settingsOf(int i)
{
    AppSettings settings;
    settings.radius = 0.5 + 0.001 * i;
    settings.startAngle = 0.37 * i;
    settings.sweepAngle = 10.0 + 0.0031 * i;
    settings.tilt = 0.011 * i;
    settings.azimuth = 0.029 * i;
    settings.center[0] = 1000.0 + 0.7 * i;
    settings.center[1] = -0.3 * i;
    return settings;
}

void append(std::string& text, double value)
{
    char digits[32];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void append(std::string& text, const glm::dvec3& v)
{
    text += '[';
    append(text, v.x);
    text += ", ";
    append(text, v.y);
    text += ", ";
    append(text, v.z);
    text += ']';
}

// the geometric form in the shortest digits that read back, as --json writes numbers
std::string geometricLines()
{
    std::string text;
    for (int i = 0; i < kArcs; ++i) {
        const CircleArc arc = arcFromSettings(settingsOf(i));
        text += "{\"center\": ";
        append(text, arc.center);
        text += ", \"normal\": ";
        append(text, arc.normal);
        text += ", \"startDirection\": ";
        append(text, arc.startDir);
        text += ", \"radius\": ";
        append(text, arc.radius);
        text += ", \"sweepDegrees\": ";
        append(text, arc.sweepAngle);
        text += "}\n";
    }
    return text;
}

std::string documentOfReports()
{
    std::string text = "{\"arcs\": [\n";
    for (int i = 0; i < kArcs; ++i)
        text += (i > 0 ? ",\n" : "") + arcReportJson(measureArc(arcFromSettings(settingsOf(i))));
    return text + "]}\n";
}

void readAll(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        auto result = readArcJson(text, "bench.json");
        if (!std::holds_alternative<ArcJsonFile>(result) || std::get<ArcJsonFile>(result).arcs.size() != kArcs)
            state.SkipWithError("the generated file did not read back");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_GeometricLines(benchmark::State& state) { readAll(state, geometricLines()); }

// the same lines one at a time, as a stream's reader parses what a client sends: beside the
// file's reading above, what each line costs on its own
void BM_GeometricStreamLines(benchmark::State& state)
{
    const std::string text = geometricLines();
    for (auto _ : state) {
        std::size_t arcs = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            const ParsedStreamLine line = parseStreamMessage(std::string_view(text).substr(at, end - at));
            arcs += std::holds_alternative<JsonArc>(line.message) ? 1 : 0;
            at = end + 1;
        }
        if (arcs != kArcs)
            state.SkipWithError("the generated lines did not read back");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
void BM_DocumentOfReports(benchmark::State& state) { readAll(state, documentOfReports()); }

} // namespace

BENCHMARK(BM_GeometricLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeometricStreamLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentOfReports)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
