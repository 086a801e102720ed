#pragma once

namespace platform {

// Hands the allocator's free pages back to the system. A large block of short-lived data (the tree
// of a long answer, read and freed on a worker thread) leaves its pages in that thread's heap, and
// each worker has a heap of its own: without this, every worker that ever held one keeps it resident.
class HeapTrim {
public:
    static void GiveBackFreePages();
};

} // namespace platform
