// Process-wide state, one named object per subsystem, shared by the GLFW callbacks and the
// frame. GLFW could carry it through the window's user pointer; keeping them as named globals
// instead is a design choice, so that every reader and writer of each one can be found with a
// plain search. None of these holds a GL object: they are destroyed after glfwTerminate.
#pragma once

#include "app/AppSettings.h"
#include "app/FramePacing.h"
#include "app/InputState.h"
#include "app/OpenFiles.h"
#include "app/PanelLook.h"
#include "app/SceneExport.h"
#include "app/Selection.h"
#include "camera/Camera.h"

extern Camera camera;
extern AppSettings appSettings;
extern InputState inputState;
// Whether the user interface wanted the mouse at the last panel; read by the cursor callback.
extern bool uiWantCaptureMouse;
// Whether the panel takes Escape (a field is being typed into, or a popup is open) at the last
// panel; read by processInput.
extern bool uiWantsEscape;
// Whether a field is being typed into at the last panel: letters are then the field's, not keys.
extern bool uiWantsText;
// Whether the panel takes the keyboard at the last panel (a widget of it has the focus).
extern bool uiWantsKeyboard;
// Set at start and whenever the window's size changes; the next panel then brings its title bar
// back into the window.
extern bool windowSizeChanged;
// The content scale and font the panel is built for; the content-scale callback asks for a
// rebuild.
extern PanelLook panelLook;
// When the main loop last saw an event, so that it draws only when the picture may change; every
// input and window callback tells it.
extern FramePacing framePacing;
// An export asked for by F12 or the panel's button, and what the last one did.
extern SceneExport sceneExport;
// The selected arc and the clicks that pick one: set by input, the panel and the command line,
// read by the scene and the panel.
extern Selection selection;
// The files shown and how their last reading went: written by the scene, read by the panel,
// which asks for reloads through it.
extern OpenFiles openFiles;
