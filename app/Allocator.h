// Giving the memory of reallocated framebuffers back to the system.
#pragma once

// Called when the framebuffer changes size: the driver reallocates it at the next frame.
void noteFramebufferResized();

// After the frame that follows a resize, hands the freed framebuffers back to the system. glibc
// otherwise keeps freed memory in its heaps for reuse, and after a series of resizes the
// resident size settles tens of MiB higher than the program needs. Does nothing on other frames,
// or on other C libraries.
void releaseMemoryAfterResize();

// The same once the loop goes idle after a resize: the driver may free the old buffers only some
// frames later, after the first trim, and no frame of an idle window would trim again.
void releaseMemoryWhenIdle();
