#include "app/ViewChange.h"

#include <chrono>

#include "scene/ViewTarget.h"

namespace {
void switchProjectionIfAsked(ProgramState& state)
{
    SceneRequests& requests = state.requests;
    if (!requests.projection)
        return;
    // the scale kept is the one of the distance the settings now ask for
    state.camera.setDistance(state.settings.cameraDistance);
    state.settings.cameraDistance = state.camera.switchProjection(*requests.projection);
    requests.projection.reset();
}

void startViewIfAsked(ProgramState& state, double now)
{
    SceneRequests& requests = state.requests;
    // a view key is one event, and goes to its picture in the next frame where frames are too
    // slow to show the turn
    const bool atOnce = requests.viewAtOnce || !ViewTransition::eases(state.framePacing.lastFrameSeconds());
    requests.viewAtOnce = false;
    if (!requests.view)
        return;
    const std::optional<ViewPose> target =
        viewPoseFor(*requests.view, state.camera, state.content, state.selection.arc, state.settings);
    requests.view.reset();
    if (!target)
        return;
    if (atOnce) {
        state.viewTransition.stop();
        applyPose(state.camera, *target);
        return;
    }
    state.viewTransition.start(poseOf(state.camera), *target, now);
}
} // namespace

double viewClockSeconds()
{
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void changeView(ProgramState& state, double now)
{
    switchProjectionIfAsked(state);
    startViewIfAsked(state, now);
    if (state.input.leftButtonDown || state.input.middleButtonDown)
        state.viewTransition.stop();
    if (state.viewTransition.active())
        applyPose(state.camera, state.viewTransition.step(now));
}
