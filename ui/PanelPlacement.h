// Keeping the panel reachable: its title bar, by which it is moved, inside the window, and a
// saved layout that no window could use replaced.
#pragma once

struct PanelRect {
    float x, y; // top-left corner, in window coordinates
    float width, titleHeight;
};

// Where the panel must stand for its whole title bar to be inside a window of windowWidth x
// windowHeight: the nearest such place, on each axis where the window is large enough to hold
// the bar, and unchanged on the others. A title bar already inside is never moved.
PanelRect titleBarInside(PanelRect panel, float windowWidth, float windowHeight);

struct SavedPanel {
    float x, y; // top-left corner, in window coordinates
    float width, height;
};

// Whether a panel read from the saved layout can be shown as saved in a window of windowWidth x
// windowHeight: every number finite, the corner not negative, the size above zero and no
// larger than the window's (bounds inclusive). A corner past the far edges is usable:
// titleBarInside brings that panel back.
bool savedPanelUsable(SavedPanel panel, float windowWidth, float windowHeight);
