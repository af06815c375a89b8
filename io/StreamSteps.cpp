#include "io/StreamSteps.h"

#include "io/ArcFile.h"

std::int64_t StreamSteps::next()
{
    sentAny = true;
    return step;
}

std::int64_t StreamSteps::own(std::int64_t given, const std::string& givenLabel, Steps& steps)
{
    // what came before the first step is step 0, a step of its own once there are steps
    if (!stepped && sentAny)
        noteStep(steps, 0, {});
    stepped = true;
    sentAny = true;
    noteStep(steps, given, givenLabel);
    return given;
}

std::optional<std::string> StreamSteps::start(const StreamStep& given, Steps& steps)
{
    std::optional<std::string> reason;
    if (last && given.number <= *last)
        reason = "step " + std::to_string(given.number) + " does not grow past step " + std::to_string(*last) +
                 "; taken as given";
    if (!stepped && sentAny)
        noteStep(steps, 0, {});
    stepped = true;
    last = given.number;
    step = given.number;
    label = given.label;
    noteStep(steps, step, label);
    return reason;
}

void StreamSteps::clear(Steps& steps)
{
    last.reset();
    sentAny = false;
    if (stepped)
        noteStep(steps, step, label);
}
