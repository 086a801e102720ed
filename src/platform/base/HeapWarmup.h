#pragma once
#include <cstddef>
#include <functional>

namespace platform {

// Maps fresh heap pages ahead of need. The first scenes make tens of thousands of small objects,
// and each first write to a page of the heap is a page fault; a thread that would otherwise wait
// (for a library's load, say) can take those faults instead.
class HeapWarmup {
public:
    // Writes to up to `bytes` of fresh heap, a block at a time while keepGoing() holds, then gives
    // the blocks back to the allocator, which keeps them mapped for the thread's next allocations: one
    // more block stays taken above them for the process's life, so the heap's end is never trimmed
    // off. Returns the bytes given back.
    static std::size_t Run(std::size_t bytes, const std::function<bool()>& keepGoing);

    // Under the size the allocator maps on its own, so each block comes from the heap.
    static constexpr std::size_t BlockBytes = 64 * 1024 - 64;
};

} // namespace platform
