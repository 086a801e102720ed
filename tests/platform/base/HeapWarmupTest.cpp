#include "platform/base/HeapWarmup.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <vector>

using platform::HeapWarmup;

namespace {
constexpr std::size_t Block = HeapWarmup::BlockBytes;

// A keepGoing that holds for the first `times` asks.
auto For(int times) {
    return [left = times]() mutable { return left-- > 0; };
}
} // namespace

TEST(HeapWarmup, WarmsWhileAskedAndNoMoreThanTheBytes) {
    struct Case {
        std::size_t bytes;
        int asks; // how often keepGoing holds
        std::size_t warmed;
    };
    // One block more than the bytes is taken, and stays taken: the warmed bytes are the others.
    const Case cases[] = {
        {1u << 20, 0, 0},                // told to stop at once: nothing
        {1u << 20, 1, 0},                // one block taken, and kept
        {1u << 20, 3, 2 * Block},        // stopped after three blocks
        {4 * Block, 100, 4 * Block},     // the bytes bound it
        {4 * Block + 1, 100, 5 * Block}, // a part block counts as a block
    };
    for (const Case& c : cases) EXPECT_EQ(HeapWarmup::Run(c.bytes, For(c.asks)), c.warmed) << c.bytes << " " << c.asks;
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// Takes the heap's free space a block at a time until the heap has to grow, so that what the
// warm-up gives back shows as new free space whatever earlier tests of the process left free.
// Freed on destruction.
class HeapFreeSpaceTaken {
public:
    HeapFreeSpaceTaken() {
        const std::size_t arena = mallinfo2().arena;
        while (mallinfo2().arena == arena) {
            void* block = std::malloc(Block);
            if (!block) break;
            _blocks.push_back(block);
        }
    }
    ~HeapFreeSpaceTaken() {
        for (void* block : _blocks) std::free(block);
    }
    HeapFreeSpaceTaken(const HeapFreeSpaceTaken&) = delete;
    HeapFreeSpaceTaken& operator=(const HeapFreeSpaceTaken&) = delete;

private:
    std::vector<void*> _blocks;
};

TEST(HeapWarmup, TheWarmedBlocksStayWithTheHeapForTheNextAllocations) {
    constexpr std::size_t bytes = 8u << 20;
    // The earlier tests' freed blocks would otherwise serve the warm-up without the heap growing.
    const HeapFreeSpaceTaken taken;
    const struct mallinfo2 before = mallinfo2();
    ASSERT_EQ(HeapWarmup::Run(bytes, [] { return true; }), bytes / Block * Block + (bytes % Block ? Block : 0));
    const struct mallinfo2 after = mallinfo2();
    // Given back, but not trimmed off the heap's end. Free space the heap already had may have
    // served the first blocks and the list of blocks, so that much less shows as new.
    EXPECT_GE(after.arena - before.arena + before.fordblks, bytes);
    EXPECT_GE(after.fordblks - before.fordblks, bytes - 2 * Block);

    // Small allocations of that size now come out of it: the heap does not grow.
    std::vector<void*> small;
    for (std::size_t used = 0; used < bytes / 2; used += 256) small.push_back(std::malloc(256));
    EXPECT_EQ(mallinfo2().arena, after.arena);
    for (void* block : small) std::free(block);
}
#endif
