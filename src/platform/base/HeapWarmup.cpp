#include "platform/base/HeapWarmup.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {
namespace {
// The blocks left taken, each holding the one before: reachable, so never reported as leaked.
void* g_kept = nullptr;
} // namespace

std::size_t HeapWarmup::Run(std::size_t bytes, const std::function<bool()>& keepGoing) {
    const long page = sysconf(_SC_PAGESIZE);
    const std::size_t step = page > 0 ? static_cast<std::size_t>(page) : 4096;
    std::vector<void*> blocks;
    blocks.reserve(bytes / BlockBytes + 2);
    std::size_t warmed = 0;
    // One more block than the bytes asked: the last one stays taken.
    while (warmed < bytes + BlockBytes && keepGoing()) {
        auto* block = static_cast<volatile char*>(std::malloc(BlockBytes));
        if (!block) break;
        for (std::size_t at = 0; at < BlockBytes; at += step) block[at] = 0;
        blocks.push_back(const_cast<char*>(block));
        warmed += BlockBytes;
    }
    if (blocks.empty()) return 0;
    // Left taken for the process's life: above the others, it keeps them from being trimmed.
    *static_cast<void**>(blocks.back()) = g_kept;
    g_kept = blocks.back();
    blocks.pop_back();
    for (void* block : blocks) std::free(block);
    return blocks.size() * BlockBytes;
}

} // namespace platform
