#pragma once
#include <chrono>
#include <functional>

namespace testsupport {

// Runs the frame pumps (network transfers) until done() holds or wallLimit passes; sleeps on
// the sockets between rounds instead of spinning. Returns whether done() held.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds wallLimit = std::chrono::milliseconds(5000));

// Pumps until no pump has pending work (or wallLimit passes).
bool PumpUntilIdle(std::chrono::milliseconds wallLimit = std::chrono::milliseconds(5000));

} // namespace testsupport
