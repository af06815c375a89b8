// The 3-D content of the main window: the arc, its centre and its bounding rectangle.
#pragma once

#include <array>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "app/FileWatch.h"
#include "app/SceneContent.h"
#include "render/ArcEndMarks.h"
#include "render/CircleArcDrawable.h"
#include "render/LineDrawable.h"
#include "render/ShaderProgram.h"

// Needs the window's context current from construction to destruction. Members are
// destroyed in reverse order, so the drawables go before the programs.
struct Scene {
    // dataPrefix: put before "shaders/...", see DataFolder
    // files: the open files, whose arcs the scene shows instead of the settings' arc
    Scene(const std::string& dataPrefix, std::vector<ArcFile> files = {});
    // Clears and draws one frame from the current settings and camera, for a framebuffer of
    // width x height pixels (0 counts as 1).
    void drawFrame(int width, int height);
    // Puts what content holds on the GPU.
    void upload();
    // The arcs of the files that give them a colour, one buffer a colour.
    void uploadColouredArcs();
    // Turns the camera to look down -Z at the centre of the scene's bounds, from where they just
    // fit a framebuffer of width x height; that view is also where the camera's reset goes.
    void frameAll(int width, int height);
    // Moves the camera's pivot to the centre of bounds, keeping its orientation, at the distance
    // at which they just fit.
    void frame(const SceneBounds& bounds, int width, int height);
    // A click's pick and "F"'s framing, asked for since the last frame.
    void answerRequests(int width, int height);
    // The selected arc and its rectangle over the rest, in yellow.
    void drawSelection(const glm::mat4& mvp);
    // Reads again each file that changed on disk and has held still since the last look (all of
    // them when the panel asked), keeping the last good reading of one that fails or is gone and
    // saying why once. Returns whether the scene changed or has something new to say.
    bool reloadChangedFiles();
    // Adds the files dropped on the window since the last frame; the first ones frame the view.
    void openDroppedFiles(int width, int height);
    // The panel's shape and placement settings edit the selected arc of the files: they take
    // its values when it is selected, and a change of them replaces it in memory.
    void editSelectedArc();
    // Writes the scene as the next arcview-NNNN.json when the panel asked.
    void exportIfAsked();

    ShaderProgram pointProgram;
    ShaderProgram lineProgram;
    ShaderProgram markProgram;
    CircleArcDrawable circleArcDrawable;
    ArcEndMarks arcEndMarks;
    LineDrawable bboxDrawable;
    LineDrawable contextDrawable;
    // the arcs whose file gives them a colour, one drawable a colour, drawn over the green
    std::vector<std::pair<glm::vec3, std::unique_ptr<LineDrawable>>> colouredArcs;
    LineDrawable selectedArcDrawable;
    LineDrawable selectedBoxDrawable;
    // the selection the two hold
    int shownSelection = -1;
    // the open files, one each
    std::vector<FileWatch> watches;
    // the selection the settings were last taken from, and the shape they then had
    int settingsSelection = -1;
    std::array<double, 8> settingsShape{};
    // what the drawables hold, to upload again only when it changes
    SceneContent content;
};
