// Which steps of a file of steps the scene shows: every step up to the chosen one, or that step
// alone, and whether the choice follows the newest step as a stream sends new ones. Pure.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// the steps of a file, ascending, each with its label, as ArcFile::steps holds them
using FileSteps = std::map<std::int64_t, std::string>;

struct StepView {
    std::int64_t chosen = 0;
    // that step alone, instead of every step up to it
    bool only = false;
    // chosen is the newest step: a newer one that arrives is chosen in its place
    bool followsNewest = true;
};

// Whether what belongs to step is shown. A file without steps shows everything.
bool stepShown(const StepView& view, const FileSteps& steps, std::int64_t step);

// The view once the file's steps are steps: while it follows the newest, that is chosen.
StepView followSteps(StepView view, const FileSteps& steps);

// The view with the step at index (from 0, ascending; clamped to the steps) chosen: it follows
// the newest when that is the newest. No steps leave the view as it is.
StepView chooseStep(StepView view, const FileSteps& steps, int index);

// Where the chosen step stands among the steps, from 0: the slider's position. The first step
// not before the chosen one (the last when every step is); 0 without steps.
int stepIndex(const StepView& view, const FileSteps& steps);
