// Where start-up time goes: the viewer's start-up steps in its own order, each timed, up to the
// first presented frame. With --baseline, the floor's steps instead: the library's default font
// builder with the full Chinese ranges, and no scene. Prints "phase milliseconds" lines.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

#include <imgui_freetype.h>

#include "app/DataFolder.h"
#include "app/Input.h"
#include "app/MainLoop.h"
#include "app/ProgramState.h"
#include "app/SceneFrame.h"
#include "app/Window.h"
#include "ui/UserInterface.h"
#include "render/MultisampleTarget.h"

namespace {
using Clock = std::chrono::steady_clock;

class PhaseClock {
public:
    void lap(const char* phase)
    {
        const Clock::time_point now = Clock::now();
        std::printf("%s %.3f\n", phase, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }

private:
    Clock::time_point last = Clock::now();
};
} // namespace

int main(int argc, char** argv)
{
    const bool baseline = argc > 1 && std::strcmp(argv[1], "--baseline") == 0;
    PhaseClock clock;
    ProgramState state;
    state.framePacing.setContinuous(true);
    glfwSetErrorCallback(errorCallback);
    if (!glfwInit())
        return 1;
    clock.lap("glfwInit");
    GLFWwindow* window = createMainWindow(
        WindowSize{}, baseline ? PictureSamples::InWindow : PictureSamples::InTarget, state);
    if (window == nullptr)
        return 1;
    clock.lap("window");
    gladLoadGL(glfwGetProcAddress);
    clock.lap("loader");
    const std::string prefix = findDataFolder(executableFolder(), holdsShadersAndFonts).prefix;
    ImGuiIO& io = createUserInterface(window, state.panel.look);
    clock.lap("interface");
    buildPanelFont(io, state.panel.look, prefix + "fonts/MiSans-Regular.ttf",
                   baseline ? nullptr : ImGuiFreeType::GetBuilderForFreeType(),
                   baseline ? GlyphSet::Full : GlyphSet::Panel);
    clock.lap("atlas");
    uploadPanelFont(io);
    clock.lap("texture");
    {
        std::optional<MultisampleTarget> target;
        std::optional<SceneRenderer> renderer;
        if (!baseline) {
            target.emplace();
            renderer.emplace(sceneShaders(prefix));
        }
        clock.lap("shaders");
        int width = 0, height = 0;
        glfwGetFramebufferSize(window, &width, &height);
        glViewport(0, 0, width, height);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_MULTISAMPLE);
        runMainLoop(
            window, io, state,
            [&] {
                if (renderer) {
                    target->bind(width, height);
                    drawSceneFrame(state, renderer.value(), width, height);
                } else {
                    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                }
            },
            [&] {
                if (target)
                    target->resolve();
                glfwSetWindowShouldClose(window, GLFW_TRUE);
            });
        clock.lap("firstFrame");
    }
    shutDownUserInterface();
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
