// The scale benchmark's driver (--bench-orbit): from the first frame that shows the scene it
// turns the camera about its pivot a fixed step a frame, as a drag with the left button does,
// then times one pick at the window's centre, prints the timings as one JSON line on standard
// output and closes the window.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/ProgramState.h"

struct GLFWwindow;

// One line ending in a newline, the same for every program the benchmark compares:
// {"program", "arcs", "frames", "firstFrameMs", "meanFrameMs", "medianFrameMs"} and, when a pick
// was timed, "pickMs" and "pickedArc". No frames give a mean and median of 0.
std::string orbitTimingsJson(const std::string& program, std::size_t arcs, const OrbitTimings& timings);

// Milliseconds from this process's start (as the kernel counts it, to its clock tick of
// usually 10 ms) to now.
double millisecondsSinceProcessStart();

// The turn a frame of the orbit, in degrees, and the horizontal drag in cursor units that
// makes Camera::handleMouseMove turn it on a framebuffer width pixels wide.
constexpr double kOrbitStepDegrees = 1.0;
double orbitStepCursorUnits(int width);

// The hook at the start of each scene frame; does nothing unless state.benchDrive.frames > 0.
void driveBenchFrame(GLFWwindow* window, ProgramState& state);
