#pragma once

namespace platform::test {

// Puts every process-wide piece of the platform back to its start state, so tests don't leak
// into each other. Add new statics here, in their section.
void ResetPlatformState();

} // namespace platform::test
