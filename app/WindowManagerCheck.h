// A window manager that quit (or crashed) can leave the root window's _NET_SUPPORTING_WM_CHECK
// naming its destroyed check window. GLFW 3.3 reads that at glfwInit, keeps its X error handler
// installed on the way out, and aborts at the next window it creates.
#pragma once

// Removes the root's check property when the window it names does not carry it back (EWMH's
// test for a window manager that is gone). Call before glfwInit; does nothing without X.
// Returns whether a stale property was removed.
bool clearStaleWindowManagerCheck();
