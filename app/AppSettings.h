// The values the control panel edits and the scene reads, in degrees and world units.
#pragma once

struct AppSettings {
    // red, green, blue, alpha; the panel edits the first three, so alpha stays 1
    float backgroundColor[4] = {0.45f, 0.55f, 0.60f, 1.00f};
    float cameraDistance = 10.0f;
    float radius = 3.0f;
    float startAngle = 0.0f;
    float sweepAngle = 360.0f;
};
