// Lines the end-to-end tests wait on instead of pausing: written only when ARCVIEW_NOTICE_FILE
// names a file, so a user's standard output and error stay as they are.
#pragma once

#include <cstdio>
#include <functional>

class TestNotices {
public:
    TestNotices();
    ~TestNotices();
    TestNotices(const TestNotices&) = delete;
    TestNotices& operator=(const TestNotices&) = delete;

    // After each presented frame: "frame N"; "scene N" when its scene differs from the frame
    // before's (sceneChanged: the view, the detail, the document, the selection or the
    // references), "coarse N" when it drew the arcs at a drag's detail (coarse), "kept N" when
    // it put back the scene it kept rather than draw it again (kept); and
    // "ready N" once the frames that lay out the panel are on screen, so that a click lands on
    // a widget where the first-use layout puts it. With panelDigest, "panel D" after "frame N":
    // the digest D of the panel that frame drew (renderedInterfaceDigest).
    void framePresented(bool sceneChanged = false, bool coarse = false, bool kept = false,
                        const std::function<long()>& panelDigest = {});
    // Each time the loop waits after drawing: "idle N", N frames presented so far. Every event
    // that arrived before its last frame began is then on screen.
    void waiting();
    // Once each time the loop starts to wait iconified: "idle N" too, frames drawn or not.
    void iconified();

private:
    void say(const char* format, long value);

    std::FILE* file = nullptr;
    long frames = 0;
    long framesWhenIdle = 0;
    bool iconifiedSaid = false;
};
