// Reading back what has been drawn into the window's back buffer.
#pragma once

#include <vector>

// The back buffer's colours as 8-bit RGBA, top row first: its samples resolved by a blit into a
// single-sample framebuffer of the same size (a plain copy when it has one sample already), then
// read from there. width and height: the
// framebuffer's size in pixels. Restores the default framebuffer bindings.
std::vector<unsigned char> captureBackBuffer(int width, int height);
