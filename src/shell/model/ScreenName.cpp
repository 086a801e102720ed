/*
 * Answers questions about screens from one table, Entries, which SCREEN_NAME_LIST expands, so a
 * screen added to that list reaches name lookup, parsing and both listings together. The maps and
 * lists are built from the table on first use and then kept, so references to them stay valid
 * until the program ends.
 */
#include "shell/model/ScreenName.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace {

enum class Presence { HasScreen, NoScreen };

struct Entry {
    ScreenName value;
    const char* name;
    bool hasScreen;
};

// #name turns the enumerator itself into its text, so the two cannot differ. number goes unused
// because the enum has already taken it.
#define SCREEN_ENTRY(name, number, presence) Entry{ScreenName::name, #name, Presence::presence == Presence::HasScreen},
const Entry Entries[] = {SCREEN_NAME_LIST(SCREEN_ENTRY)};
#undef SCREEN_ENTRY

const std::unordered_map<std::string, ScreenName>& ByName() {
    static const auto map = [] {
        std::unordered_map<std::string, ScreenName> result;
        for (const auto& entry : Entries) result.emplace(entry.name, entry.value);
        return result;
    }();
    return map;
}

} // namespace

const std::string& ScreenNames::Name(ScreenName screen) {
    static const auto names = [] {
        std::unordered_map<std::int32_t, std::string> result;
        // If two screens shared a number, emplace would keep the name of the first.
        for (const auto& entry : Entries) result.emplace(static_cast<std::int32_t>(entry.value), entry.name);
        return result;
    }();
    auto it = names.find(static_cast<std::int32_t>(screen));
    if (it == names.end())
        throw std::out_of_range("No screen name for value " + std::to_string(static_cast<std::int32_t>(screen)));
    return it->second;
}

std::optional<ScreenName> ScreenNames::Parse(const std::string& name) {
    auto it = ByName().find(name);
    if (it == ByName().end()) return std::nullopt;
    return it->second;
}

const std::vector<ScreenName>& ScreenNames::All() {
    static const auto all = [] {
        std::vector<ScreenName> result;
        for (const auto& entry : Entries) result.push_back(entry.value);
        return result;
    }();
    return all;
}

bool ScreenNames::HasScreen(ScreenName screen) {
    for (const auto& entry : Entries)
        if (entry.value == screen) return entry.hasScreen;
    // A value outside the table, such as one cast from an unknown number, has no screen; Name
    // throws for it instead.
    return false;
}

const std::vector<ScreenName>& ScreenNames::WithScreen() {
    static const auto with = [] {
        std::vector<ScreenName> result;
        for (ScreenName screen : All())
            if (HasScreen(screen)) result.push_back(screen);
        return result;
    }();
    return with;
}
