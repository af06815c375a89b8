#include "app/Globals.h"

Camera camera(kStartupCameraState.position, kStartupCameraState.pivot, kStartupCameraState.up);
AppSettings appSettings;
InputState inputState;
bool uiWantCaptureMouse = false;
bool uiWantsEscape = false;
bool uiWantsText = false;
bool uiWantsKeyboard = false;
SceneExport sceneExport;
Selection selection;
OpenFiles openFiles;
bool windowSizeChanged = true;
PanelLook panelLook;
FramePacing framePacing;
