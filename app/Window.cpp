#include "app/Window.h"

#include "app/Input.h"

GLFWwindow* createMainWindow(const WindowSize& size, PictureSamples samples, ProgramState& state,
                             const std::string& title)
{
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 5);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    const bool inWindow = samples == PictureSamples::InWindow;
    glfwWindowHint(GLFW_SAMPLES, inWindow ? 4 : 0);
    glfwWindowHint(GLFW_DEPTH_BITS, inWindow ? 24 : 0);
    glfwWindowHint(GLFW_STENCIL_BITS, inWindow ? 8 : 0);
    GLFWwindow* window = glfwCreateWindow(size.width, size.height, title.c_str(), nullptr, nullptr);
    if (window == nullptr)
        return nullptr;
    glfwMakeContextCurrent(window);
    glfwSetWindowUserPointer(window, &state);
    // before the interface backend, which chains to these instead of replacing them
    glfwSetFramebufferSizeCallback(window, framebufferSizeCallback);
    glfwSetCursorPosCallback(window, cursorPositionCallback);
    glfwSetScrollCallback(window, scrollCallback);
    glfwSetWindowContentScaleCallback(window, contentScaleCallback);
    // these only wake the main loop; the interface backend chains to the first five as well
    glfwSetMouseButtonCallback(window, mouseButtonCallback);
    glfwSetKeyCallback(window, keyCallback);
    glfwSetCharCallback(window, charCallback);
    glfwSetCursorEnterCallback(window, cursorEnterCallback);
    glfwSetWindowFocusCallback(window, windowFocusCallback);
    glfwSetWindowRefreshCallback(window, windowRefreshCallback);
    glfwSetWindowIconifyCallback(window, windowIconifyCallback);
    glfwSetDropCallback(window, dropCallback);
    glfwSwapInterval(1);
    return window;
}
