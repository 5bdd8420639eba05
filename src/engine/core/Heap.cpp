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
