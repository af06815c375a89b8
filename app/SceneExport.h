// Saving the scene as a picture from the running viewer (F12, or the panel's button).
#pragma once

#include <string>
#include <vector>

// What the last export did, for the panel to say.
struct SceneExportResult {
    bool attempted = false;
    bool saved = false;
    std::string fileName;
    std::string problem;
};

// An export asked for by the key or the button, made after the next scene frame.
struct SceneExport {
    bool requested = false;
    SceneExportResult last;
};

// The names in the working directory, where exports go: what nextExportName counts from.
std::vector<std::string> workingDirectoryNames();

// Writes the back buffer (framebuffer size width x height, scene drawn) as the next free
// arcview-NNNN.png in the working directory, never replacing a file. Needs the context current.
SceneExportResult exportScene(int width, int height);
