#include "app/BenchDrive.h"

#include "app/ViewChange.h"
#include "scene/ArcPicking.h"
#include "scene/SceneProjection.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>

#include <time.h>
#include <unistd.h>

namespace {
// as near as a click must come to an arc's curve to pick it
constexpr double kPickPixels = 5.0;

double millisecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const std::size_t half = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half), values.end());
    const double upper = values[half];
    if (values.size() % 2 == 1)
        return upper;
    return (*std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half)) + upper) / 2.0;
}

void timePick(const ProgramState& state, OrbitTimings& timings, int width, int height)
{
    const SceneContent& content = state.content;
    const auto start = std::chrono::steady_clock::now();
    timings.pickedArc =
        pickArc(content.arcs(), content.spheres(), content.origin(),
                sceneViewProjection(state.camera, width, height, content.bounds()), width, height, width / 2.0,
                height / 2.0, kPickPixels);
    timings.pickMs = millisecondsBetween(start, std::chrono::steady_clock::now());
}

void turn(ProgramState& state, int width, int height)
{
    state.camera.handleMouseMove(width, height, orbitStepCursorUnits(width), 0.0, CameraNavMode::Orbit);
}
} // namespace

std::string orbitTimingsJson(const std::string& program, std::size_t arcs, const OrbitTimings& timings)
{
    const std::vector<double>& frames = timings.frameMs;
    const double mean =
        frames.empty() ? 0.0 : std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
    std::ostringstream line;
    line.precision(6);
    line << "{\"program\": \"" << program << "\", \"arcs\": " << arcs << ", \"frames\": " << frames.size()
         << ", \"firstFrameMs\": " << timings.firstFrameMs << ", \"meanFrameMs\": " << mean
         << ", \"medianFrameMs\": " << median(frames);
    if (timings.pickMs >= 0.0)
        line << ", \"pickMs\": " << timings.pickMs << ", \"pickedArc\": " << timings.pickedArc;
    line << "}\n";
    return line.str();
}

double millisecondsSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // the command's name may hold spaces and parentheses: the fields count from the last ')'
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    // starttime is field 22 of the line, the 20th after the name
    for (int i = 0; i < 20; ++i)
        fields >> field;
    const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - startSeconds) * 1000.0;
}

double orbitStepCursorUnits(int width)
{
    // the orbit turns a full circle for a drag across the whole width
    return static_cast<double>(width) * kOrbitStepDegrees / 360.0;
}

void driveBenchFrame(GLFWwindow* window, ProgramState& state)
{
    BenchDriveState& drive = state.benchDrive;
    if (drive.frames <= 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    ++drive.calls;
    if (drive.calls == 1) {
        // the first frame shows the scene; it is on screen when the next one begins
        glfwGetFramebufferSize(window, &drive.width, &drive.height);
        state.framePacing.setContinuous(true);
    } else if (drive.calls == 2) {
        drive.timings.firstFrameMs = millisecondsSinceProcessStart();
    } else {
        drive.timings.frameMs.push_back(millisecondsBetween(drive.last, now));
    }
    drive.last = now;
    if (drive.timings.frameMs.size() < static_cast<std::size_t>(drive.frames)) {
        // drawn as while a drag turns the view; no button's event comes to say otherwise
        state.input.leftButtonDown = true;
        state.input.lastDragMotion = viewClockSeconds();
        if (drive.calls >= 2)
            turn(state, drive.width, drive.height);
        return;
    }
    state.input.leftButtonDown = false;
    timePick(state, drive.timings, drive.width, drive.height);
    std::fputs(orbitTimingsJson("arcview", state.content.arcs().size(), drive.timings).c_str(), stdout);
    std::fflush(stdout);
    glfwSetWindowShouldClose(window, GLFW_TRUE);
    drive.frames = 0;
}
