// The main loop, shared by the viewer and its benchmark baseline so that both run the same one.
#pragma once

#include <imgui.h>

#include "app/Allocator.h"
#include "app/Input.h"
#include "app/ProgramState.h"
#include "app/TestNotices.h"
#include "render/DriverFrames.h"
#include "ui/CaretBlink.h"
#include "ui/ControlPanel.h"
#include "ui/UserInterface.h"

// How late the loop wakes for a blink of the caret: the interface library reads its clock a
// moment after frameStart, and a wake before the blink would draw the same caret again.
inline constexpr double kCaretLateSeconds = 1.0 / 120.0;

// Runs frames of state until the window should close: events, input, the panel, sceneFrame() to clear
// and draw the 3-D content, then the interface on top, interfaceDrawn() (the whole picture is
// drawn; the viewer resolves its target into the back buffer there) and the swap. While nothing
// can change the picture it waits for events instead (FramePacing), and asks idle() after each
// wait whether something else did (a file changed on disk); idleWakeSeconds bounds the wait. A
// field being typed into wakes it when its caret is due to blink. presented() follows each swap.
template <class SceneFrame, class InterfaceDrawn, class Idle = bool (*)(), class Presented = void (*)()>
void runMainLoop(GLFWwindow* window, ImGuiIO& io, ProgramState& state, SceneFrame&& sceneFrame,
                 InterfaceDrawn&& interfaceDrawn, Idle&& idle = [] { return false; }, double idleWakeSeconds = 1.0,
                 Presented&& presented = [] {})
{
    FramePacing& framePacing = state.framePacing;
    const DriverFrames driverFrames;
    TestNotices notices;
    framePacing.noteEvent(glfwGetTime()); // the first picture
    while (!glfwWindowShouldClose(window)) {
        // nothing to show while iconified: sleep until an event arrives
        if (glfwGetWindowAttrib(window, GLFW_ICONIFIED) != 0) {
            notices.iconified();
            glfwWaitEvents();
            state.panel.frameRate.noteWait();
            // what came meanwhile is taken all the same: a stream's client must not wait on a
            // window that is out of sight
            if (idle())
                framePacing.noteEvent(glfwGetTime());
            continue;
        }
        // The one place the loop decides to draw or wait: with no event for a while, no widget
        // held and the caret not due to blink, a frame would show the same picture again. An
        // event arriving in the wait runs its callback, which notes it, and the next iteration
        // draws at once. A field being typed into is active too, but only its caret moves. A
        // turn to a view asked for moves every frame until it ends.
        const double now = glfwGetTime();
        const bool widgetHeld = ImGui::IsAnyItemActive() && !io.WantTextInput;
        const bool moving = widgetHeld || state.viewTransition.active();
        if (!framePacing.wantsFrame(now, moving)) {
            // an event that came during the last frame counts before the wait, not after it:
            // whoever waits for the idle viewer then sees its effect
            glfwPollEvents();
            if (framePacing.wantsFrame(now, moving))
                continue;
            // the picture left on screen through the wait says so in its frame-rate line
            if (framePacing.wantsIdleFrame(now, moving)) {
                framePacing.noteIdleFrame();
            } else {
                releaseMemoryWhenIdle([&] { driverFrames.release(); });
                notices.waiting();
                glfwWaitEventsTimeout(framePacing.secondsToWait(now, idleWakeSeconds));
                state.panel.frameRate.noteWait();
                if (idle())
                    framePacing.noteEvent(glfwGetTime());
                continue;
            }
        }
        glfwPollEvents();
        processInput(window, state);
        const double frameStart = glfwGetTime();
        notePanelGlyphs(state.panel.look, state.content, state.files);
        state.panel.frameRate.idle = framePacing.idle();
        const InputState& input = state.input;
        beginUserInterfaceFrame(state.panel.look,
                                {input.pressedThisFrame, static_cast<float>(input.firstPressX),
                                 static_cast<float>(input.firstPressY), state.panel.keysToPanel});
        drawControlPanel(io, state.panel, panelModel(state));
        framePacing.noteCaretChange(frameStart + secondsUntilTypedCaretChanges() + kCaretLateSeconds);
        sceneFrame();
        // a query being worked out a slice a frame keeps the frames coming until it is whole
        if (state.panel.arcList.query.busy() && state.content.showsFiles())
            framePacing.noteEvent(glfwGetTime());
        renderUserInterface(io);
        interfaceDrawn();
        glfwSwapBuffers(window);
        presented();
        notices.framePresented(state.drawn.changed, state.drawn.coarse, state.drawn.kept, renderedInterfaceDigest);
        state.drawn.changed = state.drawn.coarse = state.drawn.kept = false;
        framePacing.noteFrame(glfwGetTime() - now);
        releaseMemoryAfterFrame();
    }
}
