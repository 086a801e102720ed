#include "backend/AnswerLimits.h"

#include "platform/base/Log.h"

#include <algorithm>

std::vector<platform::JsonNode> AnswerLimits::KeptElements(const platform::JsonNode& list, const std::string& what) {
    std::vector<platform::JsonNode> kept;
    if (!list.IsArray()) return kept;
    const int count = list.Count();
    const int keep = std::min(count, MaxListEntries);
    kept.reserve(static_cast<std::size_t>(keep));
    // Read by index: the elements left out are never visited.
    for (int i = 0; i < keep; ++i) kept.push_back(list[i]);
    // The true number listed, also when the reading already left some out.
    LogLeftOut(list.ListedCount(), keep, what);
    return kept;
}

void AnswerLimits::LogLeftOut(int listed, int kept, const std::string& what) {
    if (listed <= kept) return;
    platform::Log::Warning("the answer lists " + std::to_string(listed) + " " + what + "; " + std::to_string(kept) +
                           " are kept and " + std::to_string(listed - kept) + " left out");
}

std::string AnswerLimits::KeptText(const platform::JsonNode& node, const std::string& what) {
    std::string text = node.AsString();
    if (text.size() <= MaxTextBytes) return text;
    std::size_t end = MaxTextBytes;
    // Never in the middle of a UTF-8 character: back up over its continuation bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    platform::Log::Warning("the answer's " + what + " has " + std::to_string(text.size()) + " bytes; the first " +
                           std::to_string(end) + " are kept and " + std::to_string(text.size() - end) + " left out");
    text.resize(end);
    return text;
}
