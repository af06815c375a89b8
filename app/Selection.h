// Which arc of the scene is selected, and a click that asks to pick one.
#pragma once

#include <optional>

#include "io/ArcFile.h"

class SceneContent;

struct Selection {
    // index into the scene's arcs; -1 for none
    int arc = -1;
    // whether the scene shows files, whose arcs are selected, rather than the settings' arc
    bool amongFiles = false;
    // the selected arc as its file gave it, for the panel; set by the scene with arc
    std::optional<FileArc> selected;
    // what the scene shows, for the panel's list of arcs and Tab; set by the scene each frame
    const SceneContent* scene = nullptr;
    // a click that did not drag, in framebuffer pixels from the top-left corner: the next scene
    // frame picks the arc under it (or none)
    bool pickRequested = false;
    double pickX = 0.0;
    double pickY = 0.0;
    // asked by "F" or the panel: the next scene frame frames the selection, or everything
    bool frameRequested = false;
    // asked by Tab (+1) or Shift+Tab (-1): the next scene frame selects the next or the previous
    // arc of the scene
    int step = 0;
};
