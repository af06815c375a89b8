// arcview: one circular arc and its bounding rectangle, edited live, seen through an orbit camera.
#include <cstdio>

#include <imgui_freetype.h>

#include "app/Allocator.h"
#include "app/ControlPanel.h"
#include "app/Input.h"
#include "app/Scene.h"
#include "app/UserInterface.h"
#include "app/Window.h"

namespace {
void runMainLoop(GLFWwindow* window, ImGuiIO& io, Scene& scene)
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
        scene.drawFrame(window);
        renderUserInterface(io);
        glfwSwapBuffers(window);
    }
}
} // namespace

int main(int, char**)
{
    keepLargeBlocksMapped();
    glfwSetErrorCallback(errorCallback);
    if (!glfwInit())
        return 1;
    GLFWwindow* window = createMainWindow();
    if (window == nullptr) {
        glfwTerminate();
        return 1;
    }
    // every later GL call goes through these entry points
    if (gladLoadGL(glfwGetProcAddress) == 0) {
        std::fprintf(stderr, "arcview: could not load the OpenGL entry points\n");
        glfwDestroyWindow(window);
        glfwTerminate();
        return 1;
    }
    // FreeType checks every table it reads; the default builder would crash on a truncated font
    ImGuiIO& io = setUpUserInterface(window, ImGuiFreeType::GetBuilderForFreeType());
    {
        Scene scene;
        glViewport(0, 0, kWindowWidth, kWindowHeight);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_MULTISAMPLE);
        runMainLoop(window, io, scene);
    }
    shutDownUserInterface();
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
