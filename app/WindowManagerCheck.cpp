#include "app/WindowManagerCheck.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
int ignoreError(Display*, XErrorEvent*) { return 0; }

// The window that window's check property names, or None (also for a window that is gone).
Window checkWindowOf(Display* display, Window window, Atom check)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data);
    Window named = None;
    if (status == Success && type == XA_WINDOW && format == 32 && count == 1)
        named = *reinterpret_cast<Window*>(data);
    if (data != nullptr)
        XFree(data);
    return named;
}
} // namespace

bool clearStaleWindowManagerCheck()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    const Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    bool stale = false;
    if (check != None) {
        // the named window may be gone: a BadWindow reply is the answer, not a fault
        XErrorHandler previous = XSetErrorHandler(ignoreError);
        const Window named = checkWindowOf(display, root, check);
        stale = named != None && checkWindowOf(display, named, check) != named;
        if (stale)
            XDeleteProperty(display, root, check);
        XSync(display, False);
        XSetErrorHandler(previous);
    }
    XCloseDisplay(display);
    return stale;
}
