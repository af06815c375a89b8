// The values the control panel edits and the scene reads, in degrees and world units.
#pragma once

struct AppSettings {
    // red, green, blue, alpha; the panel edits the first three, so alpha stays 1
    float backgroundColor[4] = {0.45f, 0.55f, 0.60f, 1.00f};
    // the geometry is held in double, as the code being checked against it holds it
    double cameraDistance = 10.0;
    double radius = 3.0;
    // measured in the arc's own plane, from its first axis
    double startAngle = 0.0;
    double sweepAngle = 360.0;
    // where the arc lies: the world XY plane turned by tilt about X, then by azimuth about Z,
    // with its centre moved here
    double center[3] = {0.0, 0.0, 0.0};
    double tilt = 0.0;
    double azimuth = 0.0;
    // whether a drawing's own lines are drawn under its arcs
    bool showDrawingLines = true;
    // in a scene of files, whether every arc large enough on screen shows its centre, or only
    // the selected arc and the one under the cursor do
    bool showAllCentres = false;
    // the references: a grid in the reference plane ("G"), and the axis triad in a corner
    bool showGrid = false;
    bool showAxes = false;
};

// Every run starts from these, and every reset button goes back to its value here.
inline constexpr AppSettings kStartSettings{};
