#include "app/Globals.h"

Camera camera(kStartupCameraState.position, kStartupCameraState.pivot, kStartupCameraState.up);
AppSettings appSettings;
InputState inputState;
bool uiWantCaptureMouse = false;
bool uiWantsEscape = false;
SceneExport sceneExport;
bool windowSizeChanged = true;
PanelLook panelLook;
FramePacing framePacing;
