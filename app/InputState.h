// The cursor, button and key state that turns input events into camera motion and actions.
#pragma once

struct InputState {
    // cursor position of the previous event, in window cursor coordinates (y down)
    float lastX = 640.0f;
    float lastY = 360.0f;
    bool firstMouse = true;
    bool leftButtonDown = false;
    bool middleButtonDown = false;
    // Escape and F12 act once per press, however many frames they are held
    bool escapeDown = false;
    bool exportKeyDown = false;
    bool frameKeyDown = false;
    bool tabKeyDown = false;
    bool stepBackKeyDown = false;
    bool stepOnKeyDown = false;
    bool projectionKeyDown = false;
    // one for each row of the view keys' table (Input.cpp)
    bool viewKeyDown[12] = {};
    bool helpKeyDown = false;
    bool gridKeyDown = false;
    // where the cursor last was, in window cursor coordinates, over the panel or not; the
    // read-out of the point under it waits for the first move
    bool cursorSeen = false;
    double cursorX = 0.0;
    double cursorY = 0.0;
    // the cursor left the window: no arc lies under it until it comes back
    bool cursorOutside = false;
    // where the left button went down in the scene, in cursor coordinates: a release near it is
    // a click, one farther away ended an orbit
    bool leftPressedInScene = false;
    double pressX = 0.0;
    double pressY = 0.0;
};
