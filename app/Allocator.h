// Process-wide allocator policy for a program whose framebuffers are reallocated on resize.
#pragma once

// Keeps every block of 1 MiB or more in a mapping of its own, returned to the system on free.
// glibc otherwise raises its mapping threshold after the first large free, so the framebuffers
// of later resizes come from the heap, which fragments and never shrinks: resident memory
// creeps up with each resize. A no-op on other C libraries.
void keepLargeBlocksMapped();
