#include "app/Allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void keepLargeBlocksMapped()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}
