// Reading back what has been drawn into the window's back buffer, or into a framebuffer of the
// program's own.
#pragma once

#include <vector>

#include "render/Gl.h"

// The back buffer's colours as 8-bit RGBA, top row first: its samples resolved by a blit into a
// single-sample framebuffer of the same size (a plain copy when it has one sample already), then
// read from there. width and height: the
// framebuffer's size in pixels. Restores the default framebuffer bindings.
std::vector<unsigned char> captureBackBuffer(int width, int height);

// The colours of framebuffer's first colour attachment, which has one sample, as 8-bit RGBA, top
// row first; width x height pixels from its lower-left corner. Restores the read framebuffer
// binding to the default one.
std::vector<unsigned char> captureFramebuffer(GLuint framebuffer, int width, int height);
