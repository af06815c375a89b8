// The open files and the document they make, kept in step with the disk: files read again when
// they change, and files added while the viewer runs.
#pragma once

#include <string>
#include <vector>

#include "scene/OpenFiles.h"
#include "scene/SceneContent.h"
#include "scene/Selection.h"

// The status and watch of every file content holds, as just read.
OpenFiles openFilesOf(const SceneContent& content);

// Reads again each file that changed on disk and has held still since the last look (every
// file with all), keeping the last good reading of one that fails or is gone and saying why
// once on standard error. The selection stays where its arc still is; the settings are taken
// from the new reading. Returns whether the scene changed or has something new to say.
bool reloadChangedFiles(OpenFiles& files, SceneContent& content, Selection& selection, bool all);

// Adds the files at paths after the open ones; one that cannot be read is said on standard
// error and kept as files.lastError. Returns whether the scene turned from the settings' arc
// into the files' (the view should then move to them); the selection is then cleared.
bool addFiles(OpenFiles& files, SceneContent& content, Selection& selection, const std::vector<std::string>& paths);
