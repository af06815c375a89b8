// The 3-D content of the main window: the arc, its centre and its bounding rectangle.
#pragma once

#include <string>

#include "app/SceneContent.h"
#include "render/ArcEndMarks.h"
#include "render/CircleArcDrawable.h"
#include "render/LineDrawable.h"
#include "render/ShaderProgram.h"

// Needs the window's context current from construction to destruction. Members are
// destroyed in reverse order, so the drawables go before the programs.
struct Scene {
    // dataPrefix: put before "shaders/...", see DataFolder
    explicit Scene(const std::string& dataPrefix);
    // Clears and draws one frame from the current settings and camera, for a framebuffer of
    // width x height pixels (0 counts as 1).
    void drawFrame(int width, int height);

    ShaderProgram pointProgram;
    ShaderProgram lineProgram;
    ShaderProgram markProgram;
    CircleArcDrawable circleArcDrawable;
    ArcEndMarks arcEndMarks;
    LineDrawable bboxDrawable;
    // what the drawables hold, to upload again only when it changes
    SceneContent content;
};
