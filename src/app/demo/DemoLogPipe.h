#pragma once
#include <cstdint>
#include <string>

// The demo back end process's log lines, on their way to the app's log through a pipe: each one
// its level (one byte), its length (four bytes) and its text, which may hold line breaks.
namespace demolog {

// Sent instead of a line when the back end could not start; its text says why.
constexpr int StartFailed = 9;

inline std::string Frame(int level, const std::string& text) {
    std::string frame(1, static_cast<char>(level));
    const auto length = static_cast<std::uint32_t>(text.size());
    for (int shift = 0; shift < 32; shift += 8) frame.push_back(static_cast<char>((length >> shift) & 0xff));
    return frame + text;
}

// Hands each whole frame at the front of pending to each(level, text) and removes it; a frame
// not yet whole stays.
template <class Each>
void TakeFrames(std::string& pending, Each&& each) {
    std::size_t at = 0;
    while (pending.size() - at >= 5) {
        std::uint32_t length = 0;
        for (int i = 0; i < 4; ++i) length |= static_cast<std::uint32_t>(static_cast<unsigned char>(pending[at + 1 + i])) << (8 * i);
        if (pending.size() - at - 5 < length) break;
        each(static_cast<unsigned char>(pending[at]), pending.substr(at + 5, length));
        at += 5 + length;
    }
    pending.erase(0, at);
}

} // namespace demolog
