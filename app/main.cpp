// arcview: one circular arc and its bounding rectangle, edited live, seen through an orbit camera.
#include <cstdio>

#include <imgui.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>

#include "app/ControlPanel.h"
#include "app/Font.h"
#include "app/Input.h"
#include "app/Scene.h"

namespace {
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr const char* kWindowTitle = "Dear ImGui GLFW+OpenGL3 example";
constexpr const char* kGlslVersion = "#version 450";

GLFWwindow* createMainWindow()
{
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 5);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_SAMPLES, 4);
    GLFWwindow* window = glfwCreateWindow(kWindowWidth, kWindowHeight, kWindowTitle, nullptr, nullptr);
    if (window == nullptr)
        return nullptr;
    glfwMakeContextCurrent(window);
    // before the interface backend, which chains to these instead of replacing them
    glfwSetFramebufferSizeCallback(window, framebufferSizeCallback);
    glfwSetCursorPosCallback(window, cursorPositionCallback);
    glfwSetScrollCallback(window, scrollCallback);
    glfwSwapInterval(1);
    return window;
}

ImGuiIO& setUpUserInterface(GLFWwindow* window)
{
    IMGUI_CHECKVERSION();
    ImGui::CreateContext(nullptr);
    ImGuiIO& io = ImGui::GetIO();
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableGamepad;
#ifdef IMGUI_HAS_DOCK
    io.ConfigFlags |= ImGuiConfigFlags_DockingEnable;
#endif
#ifdef IMGUI_HAS_VIEWPORT
    io.ConfigFlags |= ImGuiConfigFlags_ViewportsEnable;
#endif
    ImGui::StyleColorsDark();
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    ImGui_ImplOpenGL3_Init(kGlslVersion);
    addPanelFont(io);
    return io;
}

void renderUserInterface([[maybe_unused]] ImGuiIO& io)
{
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
#ifdef IMGUI_HAS_VIEWPORT
    if (io.ConfigFlags & ImGuiConfigFlags_ViewportsEnable) {
        GLFWwindow* context = glfwGetCurrentContext();
        ImGui::UpdatePlatformWindows();
        ImGui::RenderPlatformWindowsDefault(nullptr, nullptr);
        glfwMakeContextCurrent(context);
    }
#endif
}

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
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        drawControlPanel(io);
        scene.drawFrame(window);
        renderUserInterface(io);
        glfwSwapBuffers(window);
    }
}
} // namespace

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
    ImGuiIO& io = setUpUserInterface(window);
    {
        Scene scene;
        glViewport(0, 0, kWindowWidth, kWindowHeight);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_MULTISAMPLE);
        runMainLoop(window, io, scene);
    }
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
