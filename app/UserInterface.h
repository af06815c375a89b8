// The interface library's context, its GLFW and OpenGL 3 backends, and its frame.
#pragma once

#include <string>

#include <imgui.h>

#include "render/Gl.h"
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

// Creates the context with its configuration and dark style, starts both backends and adds the
// panel's font from fontPath, built by fontBuilder (null: the library's default builder); font
// and style are scaled by the window's content scale. A font that cannot be used is reported
// in one line on standard error, and the library's default font is used.
ImGuiIO& setUpUserInterface(GLFWwindow* window, const std::string& fontPath,
                            const ImFontBuilderIO* fontBuilder);
// Rebuilds font and style first when the window's content scale has changed.
void beginUserInterfaceFrame();
// Draws the interface over the scene, then any platform windows it has.
void renderUserInterface(ImGuiIO& io);
void shutDownUserInterface();
