// The main window with its OpenGL 4.5 core context and the program's input callbacks.
#pragma once

#include <string>

#include "app/WindowTitle.h"

#include "render/Gl.h"
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "app/WindowSize.h"

// Where the picture's samples live: in the window's own 4-sample buffers, or in a target the
// program draws into and resolves (see MultisampleTarget), the window then having one sample
// and no depth or stencil buffer of its own.
enum class PictureSamples { InWindow, InTarget };

struct ProgramState;

// Creates the window, makes its context current and installs the input callbacks, which act on
// state (it must outlive the window); null when no such context can be had (GLFW has reported
// why). The title is windowTitle's.
GLFWwindow* createMainWindow(const WindowSize& size, PictureSamples samples, ProgramState& state,
                             const std::string& title = windowTitle({}));
