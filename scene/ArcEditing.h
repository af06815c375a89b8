// The panel's shape and placement settings as the editor of the selected arc of the files.
#pragma once

#include "scene/AppSettings.h"
#include "scene/OpenFiles.h"
#include "scene/SceneContent.h"
#include "scene/Selection.h"

// When an arc of the files is newly selected, the settings take its values; when they then
// change, the arc is replaced by theirs, in memory, and its file is marked as edited.
void editSelectedArc(SceneContent& content, Selection& selection, AppSettings& settings, OpenFiles& files);
