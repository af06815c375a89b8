// Process-wide state. GLFW's callbacks are plain functions with no user data to carry
// context, so the state they share with the frame lives here, one instance each. None of
// these holds a GL object: they are destroyed after glfwTerminate.
#pragma once

#include "app/AppSettings.h"
#include "app/InputState.h"
#include "camera/Camera.h"

extern Camera camera;
extern AppSettings appSettings;
extern InputState inputState;
// Whether the user interface wanted the mouse at the last panel; read by the cursor callback.
extern bool uiWantCaptureMouse;
