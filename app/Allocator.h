// Giving the memory of reallocated framebuffers back to the system.
#pragma once

#include <functional>

// Called when the framebuffer changes size: the driver and the picture's target reallocate
// their buffers at the next frame.
void noteFramebufferResized();

// After each frame; after the frame that follows a resize, hands the freed buffers back to the
// system. glibc otherwise keeps freed memory in its heaps for reuse, and after a series of
// resizes the resident size settles tens of MiB higher than the program needs. Does nothing on
// other C libraries.
void releaseMemoryAfterFrame();

// The same once each time the loop goes idle after drawing, after releaseDriverMemory(): the
// driver frees old buffers and its per-frame blocks only some frames later, after that trim, and
// no frame of an idle window would trim again.
void releaseMemoryWhenIdle(const std::function<void()>& releaseDriverMemory = {});
