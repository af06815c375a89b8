// The panel's rows that edit the settings: the camera's distance and resets, the arc's shape,
// and the section of where it lies.
#pragma once

#include "camera/Camera.h"
#include "scene/AppSettings.h"

void drawCameraRows(Camera& camera, AppSettings& settings);
void drawShapeRows(AppSettings& settings);
void drawPlacementSection(AppSettings& settings);
