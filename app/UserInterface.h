// The interface library's context, its GLFW and OpenGL 3 backends, and its frame.
#pragma once

#include <imgui.h>

#include "render/Gl.h"
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

// Creates the context with its configuration and dark style, starts both backends and adds the
// panel's font, built by fontBuilder (null: the library's default builder).
ImGuiIO& setUpUserInterface(GLFWwindow* window, const ImFontBuilderIO* fontBuilder);
void beginUserInterfaceFrame();
// Draws the interface over the scene, then any platform windows it has.
void renderUserInterface(ImGuiIO& io);
void shutDownUserInterface();
