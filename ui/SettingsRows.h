// The panel's rows that edit the settings: the camera's distance and resets, the arc's shape,
// and the section of where it lies.
#pragma once

#include "camera/Camera.h"
#include "scene/AppSettings.h"
#include "ui/Widgets.h"

// Each slider among them reads and sets the panel's one pressed slider, press.
void drawCameraRows(Camera& camera, AppSettings& settings, SliderPress& press);
void drawShapeRows(AppSettings& settings, SliderPress& press);
void drawPlacementSection(AppSettings& settings, SliderPress& press);
