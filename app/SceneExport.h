// Saving the scene as a picture from the running viewer (F12, or the panel's button).
#pragma once

#include "io/ExportName.h"

// Writes the back buffer (framebuffer size width x height, scene drawn) as the next free
// arcview-NNNN.png in the working directory, never replacing a file. Needs the context current.
ExportResult exportScene(int width, int height);
