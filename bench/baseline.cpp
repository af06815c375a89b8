// The floor arcview is measured against: the same window, context, interface set-up, font and
// panel, with no 3-D scene and the interface library's default font builder.
#include "app/Input.h"
#include "app/MainLoop.h"
#include "app/ProgramState.h"
#include "app/Window.h"
#include "ui/UserInterface.h"

int main(int, char**)
{
    ProgramState state;
    glfwSetErrorCallback(errorCallback);
    if (!glfwInit())
        return 1;
    GLFWwindow* window = createMainWindow(WindowSize{}, PictureSamples::InWindow, state);
    if (window == nullptr || gladLoadGL(glfwGetProcAddress) == 0) {
        glfwTerminate();
        return 1;
    }
    // the floor draws every frame, as viewers without an idle loop do
    state.framePacing.setContinuous(true);
    ImGuiIO& io = setUpUserInterface(window, state.panel.look, "fonts/MiSans-Regular.ttf", nullptr, GlyphSet::Full);
    glViewport(0, 0, WindowSize{}.width, WindowSize{}.height);
    runMainLoop(window, io, state, [&] {
        const float* background = state.settings.backgroundColor;
        glClearColor(background[0], background[1], background[2], background[3]);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }, [] {});
    shutDownUserInterface();
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
