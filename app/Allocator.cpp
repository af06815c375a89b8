#include "app/Allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
bool framebufferResized = false;
}

void noteFramebufferResized() { framebufferResized = true; }

void releaseMemoryAfterResize()
{
    if (!framebufferResized)
        return;
    framebufferResized = false;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
