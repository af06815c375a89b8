// The floor arcview is measured against: the same window, context, interface set-up, font and
// panel, with no 3-D scene and the interface library's default font builder.
#include "app/Globals.h"
#include "app/Input.h"
#include "app/MainLoop.h"
#include "app/UserInterface.h"
#include "app/Window.h"

int main(int, char**)
{
    glfwSetErrorCallback(errorCallback);
    if (!glfwInit())
        return 1;
    GLFWwindow* window = createMainWindow(WindowSize{}, PictureSamples::InWindow);
    if (window == nullptr || gladLoadGL(glfwGetProcAddress) == 0) {
        glfwTerminate();
        return 1;
    }
    // the floor draws every frame, as viewers without an idle loop do
    framePacing.setContinuous(true);
    ImGuiIO& io = setUpUserInterface(window, "fonts/MiSans-Regular.ttf", nullptr, GlyphSet::Full);
    glViewport(0, 0, WindowSize{}.width, WindowSize{}.height);
    runMainLoop(window, io, [] {
        const float* background = appSettings.backgroundColor;
        glClearColor(background[0], background[1], background[2], background[3]);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }, [] {});
    shutDownUserInterface();
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
