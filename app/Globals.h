// Process-wide state, one named object per subsystem, shared by the GLFW callbacks and the
// frame. GLFW could carry it through the window's user pointer; keeping them as named globals
// instead is a design choice, so that every reader and writer of each one can be found with a
// plain search. None of these holds a GL object: they are destroyed after glfwTerminate.
#pragma once

#include "app/AppSettings.h"
#include "app/InputState.h"
#include "app/SceneExport.h"
#include "camera/Camera.h"

extern Camera camera;
extern AppSettings appSettings;
extern InputState inputState;
// Whether the user interface wanted the mouse at the last panel; read by the cursor callback.
extern bool uiWantCaptureMouse;
// An export asked for by F12 or the panel's button, and what the last one did.
extern SceneExport sceneExport;
