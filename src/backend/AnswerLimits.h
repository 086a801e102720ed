#pragma once
#include "platform/base/JsonNode.h"

#include <cstddef>
#include <string>
#include <vector>

// What the app keeps of an answer's lists and texts. An answer may be as large as the transfer
// bound allows: a list of a million entries, names of megabytes. Keeping all of it would take the
// app's memory and freeze its frames while the views are built, so the first entries and the first
// characters are kept and a log line tells what was left out.
class AnswerLimits {
public:
    // Entries kept of one list; far more than the badge grids and the inbox ever hold.
    static constexpr int MaxListEntries = 1000;
    // Bytes kept of a name or another text shown in a row or a field.
    static constexpr std::size_t MaxTextBytes = 1000;

    // The first MaxListEntries elements of the array `list`, in order; a longer list is logged with
    // `what` naming its entries ("badges").
    static std::vector<platform::JsonNode> KeptElements(const platform::JsonNode& list, const std::string& what);
    // Logs that of `listed` entries named `what` only `kept` are kept; nothing when all are.
    static void LogLeftOut(int listed, int kept, const std::string& what);
    // The node's text, cut after MaxTextBytes at a character boundary; a cut is logged with `what`
    // naming the text ("leaderboard name").
    static std::string KeptText(const platform::JsonNode& node, const std::string& what);
};
