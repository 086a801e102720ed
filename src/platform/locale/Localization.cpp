/*
 * Turns text keys into display strings for the current language, with English as the fallback.
 * Everything mutable sits in one State reached through S(); language choice and tables are loaded
 * on first need, so no start-up call is required. A lookup goes from CurrentCode to LoadTable,
 * then through Format when arguments were given. SetCurrentLanguage updates that state and the
 * stored preference before it runs the listeners. Nothing here locks.
 */
#include "platform/locale/Localization.h"

#include "platform/base/Content.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

namespace platform {
namespace {

using Table = std::unordered_map<std::string, std::string>;

struct State {
    // A std::map keeps its elements in place on insertion, so a table pointer stays valid while
    // Translate loads a second one.
    std::map<std::string, std::optional<Table>> tables; // by code; nullopt: missing or unreadable
    std::optional<std::string> current;                 // code
    std::vector<std::pair<int, std::function<void()>>> listeners;
    int nextListener = 1;
    std::set<std::string> warned;
};

State& S() {
    static State state;
    return state;
}

// Matches exactly, including case. The pointer refers to the static list in Languages(), so
// callers may keep it.
const Localization::Language* FindLanguage(const std::string& nameOrCode) {
    for (const auto& language : Localization::Languages())
        if (language.Name == nameOrCode || language.Code == nameOrCode) return &language;
    return nullptr;
}

// Dereferences without a check, so DefaultLanguage must stay in the Languages() list.
const Localization::Language& English() { return *FindLanguage(Localization::DefaultLanguage); }

std::optional<std::string> ReadChoice() {
    if (!PlayerPrefs::HasKey(Localization::LanguagePreferenceKey)) return std::nullopt;
    return PlayerPrefs::GetString(Localization::LanguagePreferenceKey);
}

// Caches failures too: a missing or broken file gives nullopt, which is not tried again until
// Reset.
const Table* LoadTable(const std::string& code) {
    auto& s = S();
    auto found = s.tables.find(code);
    if (found == s.tables.end()) {
        std::optional<Table> table;
        const std::string relative = "localization/" + code + ".json";
        if (auto text = Content::ReadText(relative)) {
            try {
                auto json = nlohmann::json::parse(*text);
                if (!json.is_object()) throw std::runtime_error("not an object");
                table.emplace();
                for (const auto& [key, value] : json.items()) {
                    if (value.is_string()) (*table)[key] = value.get<std::string>();
                    else Log::Warning("localization: " + relative + ": " + key + " is not a text");
                }
            } catch (const std::exception& e) {
                Log::Error("localization: " + relative + " unreadable: " + e.what());
                // Drops a table that was partly filled when the exception came, so lookups go to
                // English instead.
                table.reset();
            }
        }
        found = s.tables.emplace(code, std::move(table)).first;
    }
    return found->second ? &*found->second : nullptr;
}

// Resolved once, then kept. A stored name that is no longer listed counts as English, and the
// preference itself is left as it was.
const std::string& CurrentCode() {
    auto& s = S();
    if (!s.current) {
        const Localization::Language* language = nullptr;
        if (auto stored = ReadChoice()) language = FindLanguage(*stored);
        s.current = (language ? *language : English()).Code;
    }
    return *s.current;
}

} // namespace

const std::vector<Localization::Language>& Localization::Languages() {
    static const std::vector<Language> languages{{"en", "English"}, {"es", "Spanish"}, {"fr", "French"}};
    return languages;
}

std::string Localization::Translate(const std::string& key, const std::vector<std::string>* args) {
    const std::string& code = CurrentCode();
    const Table* table = LoadTable(code);
    const Table* english = code == English().Code ? table : LoadTable(English().Code);
    const std::string* text = nullptr;
    for (const Table* candidate : {table, english}) {
        if (!candidate) continue;
        if (auto it = candidate->find(key); it != candidate->end()) {
            text = &it->second;
            break;
        }
    }
    // An entry with empty text counts as found; only absence from both tables gets here.
    if (!text) {
        if (S().warned.insert(key).second) Log::Warning("localization: missing key " + key);
        return key;
    }
    // Without arguments the text is returned as stored, so "{{" stays doubled.
    return args ? Format(*text, *args) : *text;
}

bool Localization::Has(const std::string& key) {
    const std::string& code = CurrentCode();
    for (const std::string& candidate : {code, English().Code})
        if (const Table* table = LoadTable(candidate); table && table->count(key)) return true;
    return false;
}

std::string Localization::CurrentLanguage() { return FindLanguage(CurrentCode())->Name; }

std::string Localization::CurrentLanguageCode() { return CurrentCode(); }

bool Localization::SetCurrentLanguage(const std::string& nameOrCode) {
    const Language* language = FindLanguage(nameOrCode);
    if (!language) {
        Log::Warning("localization: unknown language " + nameOrCode);
        return false;
    }
    // Must come before the two writes below: CurrentCode may still have to read the old
    // preference, and would otherwise see the new one and report no change.
    const bool changed = CurrentCode() != language->Code;
    S().current = language->Code;
    PlayerPrefs::SetString(LanguagePreferenceKey, language->Name);
    if (changed) {
        // Iterating a copy also means that a listener added during the round waits for the next
        // change, and one removed during it still runs.
        auto listeners = S().listeners; // a listener may remove itself
        for (auto& [id, listener] : listeners)
            if (listener) listener();
    }
    return true;
}

int Localization::AddLanguageChanged(std::function<void()> listener) {
    auto& s = S();
    const int id = s.nextListener++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Localization::RemoveLanguageChanged(int id) {
    auto& listeners = S().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

// Works in a single pass, so braces inside an inserted argument are not expanded. With the
// argument "x", "{{{0}}}" becomes "{x}": the first pair gives "{", "{0}" gives "x", the last pair
// gives "}".
std::string Localization::Format(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const size_t close = text.find('}', i + 1);
            if (close != std::string::npos && close > i + 1) {
                size_t index = 0;
                const char* first = text.data() + i + 1;
                const char* last = text.data() + close;
                auto [end, ec] = std::from_chars(first, last, index);
                // Requiring end == last rejects partly numeric placeholders: "{1x}" stops at the x
                // and is copied unchanged.
                if (ec == std::errc() && end == last && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

// Prints the numbers as given, without checking that the day exists.
std::string Localization::ShortDate(int year, unsigned month, unsigned day) {
    char text[32];
    if (CurrentCode() == English().Code)
        std::snprintf(text, sizeof text, "%u/%u/%d", month, day, year);
    else
        std::snprintf(text, sizeof text, "%02u/%02u/%d", day, month, year);
    return text;
}

// The stored preference survives, so the next lookup reads it again. Listener ids restart at 1, so
// ids handed out earlier must not be used afterwards.
void Localization::Reset() { S() = State{}; }

} // namespace platform
