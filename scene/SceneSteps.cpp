#include "scene/SceneSteps.h"

namespace {
void show(SceneContent& content, Selection& selection, std::size_t file, const StepView& view)
{
    const StepView& now = content.stepView(file);
    const bool shownChanges = view.chosen != now.chosen || view.only != now.only;
    selection.arc = content.setStepView(file, view, selection.arc);
    // the arcs took new places: the settings' arc is to be taken again, not edited by them
    if (shownChanges)
        selection.settingsArc = Selection::kRetake;
}
} // namespace

int stepFileFor(const SceneContent& content, int selectedArc)
{
    const std::vector<ArcFile>& files = content.openFiles();
    if (selectedArc >= 0 && static_cast<std::size_t>(selectedArc) < content.arcs().size() && content.showsFiles()) {
        const std::size_t file = content.fileOf(static_cast<std::size_t>(selectedArc));
        if (!files[file].steps.empty())
            return static_cast<int>(file);
    }
    for (std::size_t f = 0; f < files.size(); ++f) {
        if (!files[f].steps.empty())
            return static_cast<int>(f);
    }
    return -1;
}

void applyStepRequests(SceneContent& content, Selection& selection, SceneRequests& requests)
{
    if (requests.stepChoice) {
        show(content, selection, requests.stepChoice->file, requests.stepChoice->view);
        requests.stepChoice.reset();
    }
    const int move = requests.stepMove;
    requests.stepMove = 0;
    const int file = stepFileFor(content, selection.arc);
    if (move == 0 || file < 0)
        return;
    const auto f = static_cast<std::size_t>(file);
    const FileSteps& steps = content.openFiles()[f].steps;
    const StepView& now = content.stepView(f);
    show(content, selection, f, chooseStep(now, steps, stepIndex(now, steps) + move));
}
