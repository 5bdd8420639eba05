#pragma once

/// The process's heap, beyond what its allocator does by itself.
namespace Heap {

/// Hands the heap's free pages back to the system. It is meant for the moment after a passing peak, such as a change
/// of screen: the allocator would keep the highest of those peaks otherwise, and long play would rise to it.
/// It takes a fraction of a millisecond.
void GiveBackFreePages();

}  // namespace Heap
