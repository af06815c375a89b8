// arcview: one circular arc and its bounding rectangle, edited live, seen through an orbit camera.
#include <cstdio>

#include <imgui_freetype.h>

#include "app/Input.h"
#include "app/MainLoop.h"
#include "app/Scene.h"
#include "app/UserInterface.h"
#include "app/Window.h"

int main(int, char**)
{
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
        runMainLoop(window, io, [&] { scene.drawFrame(window); });
    }
    shutDownUserInterface();
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
