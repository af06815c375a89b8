// How far the scale benchmark's drive (--bench-orbit, app/BenchDrive) has come in a run.
#pragma once

#include <chrono>
#include <vector>

// What one run measured, in milliseconds. pickMs < 0: no pick was timed.
struct OrbitTimings {
    double firstFrameMs = 0.0;
    std::vector<double> frameMs;
    double pickMs = -1.0;
    int pickedArc = -1;
};

struct BenchDriveState {
    // frames to orbit; 0: the viewer is not driven
    int frames = 0;
    int calls = 0;
    int width = 0;
    int height = 0;
    std::chrono::steady_clock::time_point last;
    OrbitTimings timings;
};
