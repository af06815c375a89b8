// The steps the scene shows, as the panel's slider and "[" / "]" choose them: the one place
// that changes a file's StepView and keeps the selection on the same arc through it.
#pragma once

#include "scene/Requests.h"
#include "scene/SceneContent.h"
#include "scene/Selection.h"

// The file "[" and "]" step through: the selected arc's, when it has steps, else the first
// open file that has; -1 when none has.
int stepFileFor(const SceneContent& content, int selectedArc);

// Carries out requests' stepChoice and stepMove, and clears them. The selection stays on its
// arc while that is shown and is cleared once it is hidden; the settings are taken from it
// again, as its place among the scene's arcs may have changed.
void applyStepRequests(SceneContent& content, Selection& selection, SceneRequests& requests);
