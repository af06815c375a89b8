// The main window's size in screen coordinates.
#pragma once

struct WindowSize {
    int width = 1280;
    int height = 720;
};

// The largest side a window may ask for: the largest framebuffer common drivers allocate.
inline constexpr int kLargestWindowSide = 16384;
