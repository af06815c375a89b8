#include "app/Allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
bool trimAfterSwap = false;
bool trimWhenIdle = false;

void trim()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
} // namespace

void noteFramebufferResized()
{
    trimAfterSwap = true;
    trimWhenIdle = true;
}

void releaseMemoryAfterResize()
{
    if (!trimAfterSwap)
        return;
    trimAfterSwap = false;
    trim();
}

void releaseMemoryWhenIdle()
{
    if (!trimWhenIdle)
        return;
    trimWhenIdle = false;
    trim();
}
