// GLFW's input and window events turned into viewport changes and camera motion.
#pragma once

#include "render/Gl.h"
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

struct ProgramState;

// Every callback but errorCallback finds the program's state through the window's user pointer.

void errorCallback(int error, const char* description);
void framebufferSizeCallback(GLFWwindow* window, int width, int height);
void cursorPositionCallback(GLFWwindow* window, double x, double y);
void scrollCallback(GLFWwindow* window, double xOffset, double yOffset);
// The window moved to a screen of another density: the panel is rebuilt at the next frame.
void contentScaleCallback(GLFWwindow* window, float xScale, float yScale);
// Input and window events that only mean "the picture may change": they wake the main loop.
void mouseButtonCallback(GLFWwindow* window, int button, int action, int mods);
void keyCallback(GLFWwindow* window, int key, int scancode, int action, int mods);
void charCallback(GLFWwindow* window, unsigned int codepoint);
void cursorEnterCallback(GLFWwindow* window, int entered);
void windowFocusCallback(GLFWwindow* window, int focused);
void windowRefreshCallback(GLFWwindow* window);
void windowIconifyCallback(GLFWwindow* window, int iconified);
// Files dropped on the window: the next scene frame opens them.
void dropCallback(GLFWwindow* window, int count, const char** paths);
// Once per frame: Escape closes the overlay of keys or else the window, F1 or "?" shows or
// hides that overlay, F12 asks for an export of the scene, Tab steps through the arcs and F
// frames them, O switches the projection, the number keys ask for the standard views and G
// shows or hides the grid; the left and middle buttons are sampled.
void processInput(GLFWwindow* window, ProgramState& state);
