#pragma once

/// The process's heap, beyond what its allocator does by itself.
namespace Heap {

/// Hands the heap's free pages back to the system. It is meant for the moment after a passing peak, such as a change
/// of screen, and for every few seconds of a long run: the allocator would keep the highest of those peaks otherwise,
/// and long play would rise to it. It takes a fraction of a millisecond.
void GiveBackFreePages();

/// Has every thread allocate from the main thread's heap. The game's other threads allocate little once it has
/// started, yet a heap of its own keeps each one's pages apart, where no other thread can reuse them: the sound
/// device's, the graphics driver's and the background reads'. Call it before any thread starts.
void ShareOneHeap();

}  // namespace Heap
