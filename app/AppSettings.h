// The values the control panel edits and the scene reads, in degrees and world units.
#pragma once

struct AppSettings {
    // red, green, blue, alpha; the panel edits the first three, so alpha stays 1
    float backgroundColor[4] = {0.45f, 0.55f, 0.60f, 1.00f};
    float cameraDistance = 10.0f;
    float radius = 3.0f;
    // measured in the arc's own plane, from its first axis
    float startAngle = 0.0f;
    float sweepAngle = 360.0f;
    // where the arc lies: the world XY plane turned by tilt about X, then by azimuth about Z,
    // with its centre moved here
    float center[3] = {0.0f, 0.0f, 0.0f};
    float tilt = 0.0f;
    float azimuth = 0.0f;
};

// Every run starts from these, and every reset button goes back to its value here.
inline constexpr AppSettings kStartSettings{};
