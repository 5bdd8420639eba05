/*
 * Replaces the global operator new and delete with malloc and free, and counts each call to new on
 * its own thread.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;

}  // namespace

long AllocationCount() { return allocations; }

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for zero bytes, which operator new must not.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
