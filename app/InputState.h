// The cursor and button state that turns cursor events into camera motion.
#pragma once

struct InputState {
    // cursor position of the previous accepted event, in window cursor coordinates (y down)
    float lastX = 640.0f;
    float lastY = 360.0f;
    bool firstMouse = true;
    bool leftButtonDown = false;
    bool middleButtonDown = false;
    // F12 exports once per press, however many frames it is held
    bool exportKeyDown = false;
};
