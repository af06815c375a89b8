// Which arc of the scene is selected, which one the cursor rests on, and which one the panel's
// settings speak for.
#pragma once

#include <array>

struct Selection {
    // index into the scene's arcs; -1 for none
    int arc = -1;
    // the arc a click at the cursor would pick, found again at every frame; -1 for none
    int hovered = -1;
    // The arc the panel's shape and placement settings were last taken from (kRetake: take them
    // again, its file was read anew), and the shape they then had: a change of them edits it.
    static constexpr int kRetake = -2;
    int settingsArc = -1;
    std::array<double, 8> settingsShape{};
};
