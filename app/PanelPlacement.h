// Keeping the panel reachable: its title bar, by which it is moved, inside the window.
#pragma once

struct PanelRect {
    float x, y; // top-left corner, in window coordinates
    float width, titleHeight;
};

// Where the panel must stand for its whole title bar to be inside a window of windowWidth x
// windowHeight: the nearest such place, on each axis where the window is large enough to hold
// the bar, and unchanged on the others. A title bar already inside is never moved.
PanelRect titleBarInside(PanelRect panel, float windowWidth, float windowHeight);
