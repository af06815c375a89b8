#include "app/Input.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "app/Allocator.h"
#include "app/ProgramState.h"

namespace {
// cursor units a click may move between press and release and still be a click, not an orbit
constexpr double kClickSlop = 3.0;

// the window's user pointer, set with the callbacks (createMainWindow)
ProgramState& stateOf(GLFWwindow* window) { return *static_cast<ProgramState*>(glfwGetWindowUserPointer(window)); }

void noteEvent(GLFWwindow* window) { stateOf(window).framePacing.noteEvent(glfwGetTime()); }

bool ctrlHeld(GLFWwindow* window)
{
    return glfwGetKey(window, GLFW_KEY_LEFT_CONTROL) == GLFW_PRESS ||
           glfwGetKey(window, GLFW_KEY_RIGHT_CONTROL) == GLFW_PRESS;
}

// The views by key, on the number row and the keypad alike, as in Blender: 1 front, 3 right,
// 7 top, with Ctrl their opposites; 9 isometric and 0 the selected arc's plane.
struct ViewKey {
    int key;
    StandardView view;
};
const ViewKey kViewKeys[] = {
    {GLFW_KEY_1, StandardView::Front},     {GLFW_KEY_KP_1, StandardView::Front},
    {GLFW_KEY_3, StandardView::Right},     {GLFW_KEY_KP_3, StandardView::Right},
    {GLFW_KEY_7, StandardView::Top},       {GLFW_KEY_KP_7, StandardView::Top},
    {GLFW_KEY_9, StandardView::Isometric}, {GLFW_KEY_KP_9, StandardView::Isometric},
    {GLFW_KEY_0, StandardView::ArcPlane},  {GLFW_KEY_KP_0, StandardView::ArcPlane},
};
static_assert(std::size(kViewKeys) <= std::size(InputState{}.viewKeyDown), "a down flag for every view key");

// a digit typed into a field is the field's, as a letter is
void processViewKeys(GLFWwindow* window, ProgramState& state)
{
    for (std::size_t i = 0; i < std::size(kViewKeys); ++i) {
        const bool down = glfwGetKey(window, kViewKeys[i].key) == GLFW_PRESS;
        if (down && !state.input.viewKeyDown[i] && !state.panel.wantsText) {
            const StandardView view = kViewKeys[i].view;
            state.requests.view = ctrlHeld(window) ? oppositeView(view) : view;
        }
        state.input.viewKeyDown[i] = down;
    }
}

// The parallel view's wheel zooms about the cursor; cursor coordinates, y down.
void zoomParallelView(GLFWwindow* window, Camera& camera, double clicks)
{
    int width = 0, height = 0;
    glfwGetWindowSize(window, &width, &height);
    if (width == 0 || height == 0)
        return;
    double x = 0.0, y = 0.0;
    glfwGetCursorPos(window, &x, &y);
    const double w = static_cast<double>(width), h = static_cast<double>(height);
    camera.zoomParallel(clicks, 2.0 * x / w - 1.0, 1.0 - 2.0 * y / h, w / h);
}
} // namespace

void errorCallback(int error, const char* description)
{
    std::fprintf(stderr, "GLFW Error %d: %s\n", error, description);
}

void framebufferSizeCallback(GLFWwindow* window, int width, int height)
{
    glViewport(0, 0, width, height);
    noteFramebufferResized();
    stateOf(window).panel.windowSizeChanged = true;
    noteEvent(window);
}

void cursorPositionCallback(GLFWwindow* window, double x, double y)
{
    noteEvent(window);
    ProgramState& state = stateOf(window);
    InputState& inputState = state.input;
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
    inputState.cursorSeen = true;
    inputState.cursorX = x;
    inputState.cursorY = y;
    // over the panel the cursor is still followed, so that the next drag in the scene is
    // measured from where it starts; only the camera is left alone
    if (state.panel.wantsMouse)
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
    state.camera.handleMouseMove(width, height, dx, dy, mode);
}

void scrollCallback(GLFWwindow* window, double, double yOffset)
{
    noteEvent(window);
    ProgramState& state = stateOf(window);
    // over the panel the wheel is the panel's: it scrolls it, and must not zoom as well
    if (state.panel.wantsMouse)
        return;
    if (state.camera.projection == Projection::Orthographic) {
        zoomParallelView(window, state.camera, yOffset);
        return;
    }
    // once the field of view goes no further, the wheel moves the camera instead
    const double leftover = state.camera.handleScroll(yOffset);
    if (leftover != 0.0)
        state.settings.cameraDistance = Camera::dollyDistance(state.settings.cameraDistance, leftover);
}

void contentScaleCallback(GLFWwindow* window, float, float yScale)
{
    noteEvent(window);
    PanelLook& look = stateOf(window).panel.look;
    if (yScale > 0.0f && yScale != look.scale) {
        look.scale = yScale;
        look.scaleChanged = true;
    }
}

void mouseButtonCallback(GLFWwindow* window, int button, int action, int)
{
    noteEvent(window);
    ProgramState& state = stateOf(window);
    InputState& inputState = state.input;
    if (button != GLFW_MOUSE_BUTTON_LEFT)
        return;
    double x = 0.0, y = 0.0;
    glfwGetCursorPos(window, &x, &y);
    if (action == GLFW_PRESS) {
        inputState.leftPressedInScene = !state.panel.wantsMouse;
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
    state.requests.pick = true;
    state.requests.pickX = x * width / windowWidth;
    state.requests.pickY = y * height / windowHeight;
}
void keyCallback(GLFWwindow* window, int, int, int, int) { noteEvent(window); }
void charCallback(GLFWwindow* window, unsigned int) { noteEvent(window); }
void cursorEnterCallback(GLFWwindow* window, int entered)
{
    noteEvent(window);
    stateOf(window).input.cursorOutside = entered == GLFW_FALSE;
}
void windowFocusCallback(GLFWwindow* window, int) { noteEvent(window); }
void windowRefreshCallback(GLFWwindow* window) { noteEvent(window); }
void windowIconifyCallback(GLFWwindow* window, int) { noteEvent(window); }

void dropCallback(GLFWwindow* window, int count, const char** paths)
{
    noteEvent(window);
    for (int i = 0; i < count; ++i)
        stateOf(window).requests.dropped.emplace_back(paths[i]);
}

void processInput(GLFWwindow* window, ProgramState& state)
{
    InputState& inputState = state.input;
    PanelState& panel = state.panel;
    // a press the panel takes, to cancel an edit or close a popup, never closes the window,
    // however long the key is then held; nor does one that closes the overlay of keys
    const bool escape = glfwGetKey(window, GLFW_KEY_ESCAPE) == GLFW_PRESS;
    if (escape && !inputState.escapeDown && !panel.wantsEscape) {
        if (panel.helpOpen)
            panel.helpOpen = false;
        else
            glfwSetWindowShouldClose(window, true);
    }
    inputState.escapeDown = escape;

    // F1 or "?" (Shift and the key of "/") shows or hides the overlay of keys; not while a field
    // takes the character
    const bool shift = glfwGetKey(window, GLFW_KEY_LEFT_SHIFT) == GLFW_PRESS ||
                       glfwGetKey(window, GLFW_KEY_RIGHT_SHIFT) == GLFW_PRESS;
    const bool helpKey = glfwGetKey(window, GLFW_KEY_F1) == GLFW_PRESS ||
                         (shift && glfwGetKey(window, GLFW_KEY_SLASH) == GLFW_PRESS);
    if (helpKey && !inputState.helpKeyDown && !panel.wantsText)
        panel.helpOpen = !panel.helpOpen;
    inputState.helpKeyDown = helpKey;

    const bool exportKey = glfwGetKey(window, GLFW_KEY_F12) == GLFW_PRESS;
    if (exportKey && !inputState.exportKeyDown)
        state.requests.exportPicture = true;
    inputState.exportKeyDown = exportKey;

    // Tab and Shift+Tab step through the arcs, unless the panel has the keyboard
    const bool tabKey = glfwGetKey(window, GLFW_KEY_TAB) == GLFW_PRESS;
    if (tabKey && !inputState.tabKeyDown && !panel.wantsKeyboard)
        state.requests.step = shift ? -1 : 1;
    inputState.tabKeyDown = tabKey;

    // "[" and "]" show the step before or after, as Tab only while the scene has the keyboard
    const bool stepBackKey = glfwGetKey(window, GLFW_KEY_LEFT_BRACKET) == GLFW_PRESS;
    const bool stepOnKey = glfwGetKey(window, GLFW_KEY_RIGHT_BRACKET) == GLFW_PRESS;
    if (stepBackKey && !inputState.stepBackKeyDown && !panel.wantsKeyboard)
        state.requests.stepMove = -1;
    if (stepOnKey && !inputState.stepOnKeyDown && !panel.wantsKeyboard)
        state.requests.stepMove = 1;
    inputState.stepBackKeyDown = stepBackKey;
    inputState.stepOnKeyDown = stepOnKey;

    // "F" frames the selection, or everything; not while a field takes the letter
    const bool frameKey = glfwGetKey(window, GLFW_KEY_F) == GLFW_PRESS;
    if (frameKey && !inputState.frameKeyDown && !panel.wantsText)
        state.requests.frame = true;
    inputState.frameKeyDown = frameKey;

    // "O" switches between the perspective and the parallel view
    const bool projectionKey = glfwGetKey(window, GLFW_KEY_O) == GLFW_PRESS;
    if (projectionKey && !inputState.projectionKeyDown && !panel.wantsText)
        state.requests.projection = state.camera.projection == Projection::Perspective ? Projection::Orthographic
                                                                                        : Projection::Perspective;
    inputState.projectionKeyDown = projectionKey;

    processViewKeys(window, state);

    // "G" shows or hides the grid; not while a field takes the letter
    const bool gridKey = glfwGetKey(window, GLFW_KEY_G) == GLFW_PRESS;
    if (gridKey && !inputState.gridKeyDown && !panel.wantsText)
        state.settings.showGrid = !state.settings.showGrid;
    inputState.gridKeyDown = gridKey;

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
