// The main loop, shared by the viewer and its benchmark baseline so that both run the same one.
#pragma once

#include <imgui.h>

#include "app/Allocator.h"
#include "app/ControlPanel.h"
#include "app/Input.h"
#include "app/UserInterface.h"

// Runs frames until the window should close: events, input, the panel, sceneFrame() to clear
// and draw the 3-D content, then the interface on top, interfaceDrawn() (the whole picture is in
// the back buffer) and the swap.
template <class SceneFrame, class InterfaceDrawn>
void runMainLoop(GLFWwindow* window, ImGuiIO& io, SceneFrame&& sceneFrame, InterfaceDrawn&& interfaceDrawn)
{
    while (!glfwWindowShouldClose(window)) {
        // nothing to show while iconified: sleep until an event arrives
        if (glfwGetWindowAttrib(window, GLFW_ICONIFIED) != 0) {
            glfwWaitEvents();
            continue;
        }
        glfwPollEvents();
        processInput(window);
        beginUserInterfaceFrame();
        drawControlPanel(io);
        sceneFrame();
        renderUserInterface(io);
        interfaceDrawn();
        glfwSwapBuffers(window);
        releaseMemoryAfterResize();
    }
}
