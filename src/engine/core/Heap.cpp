#include "engine/core/Heap.h"

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

void Heap::GiveBackFreePages() {
#ifdef __GLIBC__
    // Returns whether anything went back, which is no failure either way.
    static_cast<void>(malloc_trim(0));
#endif
}

void Heap::ShareOneHeap() {
#ifdef __GLIBC__
    // Fails where another allocator stands in for the C library's, as under a sanitizer; the threads then keep a heap
    // each, as before.
    static_cast<void>(mallopt(M_ARENA_MAX, 1));
#endif
}
