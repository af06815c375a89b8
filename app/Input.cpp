#include "app/Input.h"

#include <cmath>
#include <cstdio>

#include "app/Allocator.h"
#include "app/Globals.h"

namespace {
// cursor units a click may move between press and release and still be a click, not an orbit
constexpr double kClickSlop = 3.0;

void noteEvent() { framePacing.noteEvent(glfwGetTime()); }
} // namespace

void errorCallback(int error, const char* description)
{
    std::fprintf(stderr, "GLFW Error %d: %s\n", error, description);
}

void framebufferSizeCallback(GLFWwindow*, int width, int height)
{
    glViewport(0, 0, width, height);
    noteFramebufferResized();
    windowSizeChanged = true;
    noteEvent();
}

void cursorPositionCallback(GLFWwindow* window, double x, double y)
{
    noteEvent();
    const float cursorX = static_cast<float>(x);
    const float cursorY = static_cast<float>(y);
    // the first event has no previous position: measure from itself
    if (inputState.firstMouse) {
        inputState.lastX = cursorX;
        inputState.lastY = cursorY;
        inputState.firstMouse = false;
    }
    const float dx = inputState.lastX - cursorX;
    const float dy = inputState.lastY - cursorY;
    inputState.lastX = cursorX;
    inputState.lastY = cursorY;
    // over the panel the cursor is still followed, so that the next drag in the scene is
    // measured from where it starts; only the camera is left alone
    if (uiWantCaptureMouse)
        return;

    CameraNavMode mode = CameraNavMode::None;
    if (inputState.middleButtonDown)
        mode = CameraNavMode::Pan;
    if (inputState.leftButtonDown)
        mode = CameraNavMode::Orbit;

    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    // a minimised window has no framebuffer, and the orbit divides by its size
    if (width == 0 || height == 0)
        return;
    camera.handleMouseMove(width, height, dx, dy, mode);
}

void scrollCallback(GLFWwindow*, double, double yOffset)
{
    noteEvent();
    // over the panel the wheel is the panel's: it scrolls it, and must not zoom as well
    if (uiWantCaptureMouse)
        return;
    // once the field of view goes no further, the wheel moves the camera instead
    const double leftover = camera.handleScroll(yOffset);
    if (leftover != 0.0)
        appSettings.cameraDistance = Camera::dollyDistance(appSettings.cameraDistance, leftover);
}

void contentScaleCallback(GLFWwindow*, float, float yScale)
{
    noteEvent();
    if (yScale > 0.0f && yScale != panelLook.scale) {
        panelLook.scale = yScale;
        panelLook.scaleChanged = true;
    }
}

void mouseButtonCallback(GLFWwindow* window, int button, int action, int)
{
    noteEvent();
    if (button != GLFW_MOUSE_BUTTON_LEFT)
        return;
    double x = 0.0, y = 0.0;
    glfwGetCursorPos(window, &x, &y);
    if (action == GLFW_PRESS) {
        inputState.leftPressedInScene = !uiWantCaptureMouse;
        inputState.pressX = x;
        inputState.pressY = y;
        return;
    }
    const bool click = inputState.leftPressedInScene && std::abs(x - inputState.pressX) <= kClickSlop &&
                       std::abs(y - inputState.pressY) <= kClickSlop;
    inputState.leftPressedInScene = false;
    if (!click)
        return;
    // cursor coordinates to framebuffer pixels: on a dense screen there are more of the latter
    int windowWidth = 0, windowHeight = 0, width = 0, height = 0;
    glfwGetWindowSize(window, &windowWidth, &windowHeight);
    glfwGetFramebufferSize(window, &width, &height);
    if (windowWidth == 0 || windowHeight == 0)
        return;
    selection.pickRequested = true;
    selection.pickX = x * width / windowWidth;
    selection.pickY = y * height / windowHeight;
}
void keyCallback(GLFWwindow*, int, int, int, int) { noteEvent(); }
void charCallback(GLFWwindow*, unsigned int) { noteEvent(); }
void cursorEnterCallback(GLFWwindow*, int) { noteEvent(); }
void windowFocusCallback(GLFWwindow*, int) { noteEvent(); }
void windowRefreshCallback(GLFWwindow*) { noteEvent(); }
void windowIconifyCallback(GLFWwindow*, int) { noteEvent(); }

void dropCallback(GLFWwindow*, int count, const char** paths)
{
    noteEvent();
    for (int i = 0; i < count; ++i)
        openFiles.dropped.emplace_back(paths[i]);
}

void processInput(GLFWwindow* window)
{
    // a press the panel takes, to cancel an edit or close a popup, never closes the window,
    // however long the key is then held
    const bool escape = glfwGetKey(window, GLFW_KEY_ESCAPE) == GLFW_PRESS;
    if (escape && !inputState.escapeDown && !uiWantsEscape)
        glfwSetWindowShouldClose(window, true);
    inputState.escapeDown = escape;

    const bool exportKey = glfwGetKey(window, GLFW_KEY_F12) == GLFW_PRESS;
    if (exportKey && !inputState.exportKeyDown)
        sceneExport.requested = true;
    inputState.exportKeyDown = exportKey;

    // Tab and Shift+Tab step through the arcs, unless the panel has the keyboard
    const bool tabKey = glfwGetKey(window, GLFW_KEY_TAB) == GLFW_PRESS;
    if (tabKey && !inputState.tabKeyDown && !uiWantsKeyboard) {
        const bool shift = glfwGetKey(window, GLFW_KEY_LEFT_SHIFT) == GLFW_PRESS ||
                           glfwGetKey(window, GLFW_KEY_RIGHT_SHIFT) == GLFW_PRESS;
        selection.step = shift ? -1 : 1;
    }
    inputState.tabKeyDown = tabKey;

    // "F" frames the selection, or everything; not while a field takes the letter
    const bool frameKey = glfwGetKey(window, GLFW_KEY_F) == GLFW_PRESS;
    if (frameKey && !inputState.frameKeyDown && !uiWantsText)
        selection.frameRequested = true;
    inputState.frameKeyDown = frameKey;

    const int middle = glfwGetMouseButton(window, GLFW_MOUSE_BUTTON_MIDDLE);
    if (middle == GLFW_PRESS)
        inputState.middleButtonDown = true;
    else if (middle == GLFW_RELEASE)
        inputState.middleButtonDown = false;

    const int left = glfwGetMouseButton(window, GLFW_MOUSE_BUTTON_LEFT);
    if (left == GLFW_PRESS)
        inputState.leftButtonDown = true;
    else if (left == GLFW_RELEASE)
        inputState.leftButtonDown = false;
}
