#include "scene/StepView.h"

#include <algorithm>
#include <iterator>

bool stepShown(const StepView& view, const FileSteps& steps, std::int64_t step)
{
    if (steps.empty())
        return true;
    return view.only ? step == view.chosen : step <= view.chosen;
}

StepView followSteps(StepView view, const FileSteps& steps)
{
    if (view.followsNewest && !steps.empty())
        view.chosen = steps.rbegin()->first;
    return view;
}

StepView chooseStep(StepView view, const FileSteps& steps, int index)
{
    if (steps.empty())
        return view;
    const int last = static_cast<int>(steps.size()) - 1;
    index = std::clamp(index, 0, last);
    view.chosen = std::next(steps.begin(), index)->first;
    view.followsNewest = index == last;
    return view;
}

int stepIndex(const StepView& view, const FileSteps& steps)
{
    if (steps.empty())
        return 0;
    const auto at = steps.lower_bound(view.chosen);
    const auto index = std::distance(steps.begin(), at);
    return static_cast<int>(std::min<long>(index, static_cast<long>(steps.size()) - 1));
}
