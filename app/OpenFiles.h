// The files the scene shows, as the panel's "文件" section lists them.
#pragma once

#include <string>
#include <vector>

struct OpenFile {
    std::string path;
    int arcs = 0;
    // why the last reading failed ("FILE:LINE: ..."); empty when it did not
    std::string problem;
    // the file was not there at the last look: its last good arcs are still shown
    bool gone = false;
    // some of its arcs were edited in the panel: a reload would replace them
    bool edited = false;
    // what its reader left out, by reason: "3 (non-uniform scale)"
    std::vector<std::string> skipped;
};

struct OpenFiles {
    std::vector<OpenFile> files;
    // asked by the panel: read every file again at the next scene frame
    bool reloadRequested = false;
    // whether a drawing's own lines are drawn under its arcs
    bool showContext = true;
    // dropped on the window since the last scene frame, which adds them to the scene
    std::vector<std::string> dropped;
    // why the last dropped file could not be opened ("FILE:LINE: ..."), for the panel
    std::string lastError;
    // asked by the panel: write the scene, edits included, as the next arcview-NNNN.json
    bool exportRequested = false;
    // what the last such export did: the file's name, and why it failed (empty when it did not)
    std::string exported;
    std::string exportProblem;
};
