/*
 * Asks glibc to release free heap memory, with no extra padding kept.
 */
#include "platform/base/HeapTrim.h"

#include <malloc.h>

namespace platform {

void HeapTrim::GiveBackFreePages() { malloc_trim(0); }

} // namespace platform
