#include "app/Allocator.h"

// a C library header first: __GLIBC__ is defined only from there on, and without it the trims
// below would compile to nothing
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
bool trimAfterSwap = false;
bool drawnSinceIdleTrim = false;

void trim()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
} // namespace

void noteFramebufferResized() { trimAfterSwap = true; }

void releaseMemoryAfterFrame()
{
    drawnSinceIdleTrim = true;
    if (!trimAfterSwap)
        return;
    trimAfterSwap = false;
    trim();
}

void releaseMemoryWhenIdle(const std::function<void()>& releaseDriverMemory)
{
    if (!drawnSinceIdleTrim)
        return;
    drawnSinceIdleTrim = false;
    if (releaseDriverMemory)
        releaseDriverMemory();
    trim();
}
