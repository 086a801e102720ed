#pragma once
#include <charconv>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

// Translation tables by key ("Group/Key"), one flat JSON object per language in
// content/localization/<code>.json. Languages are known by name ("English", "Spanish", "French");
// the chosen one is persisted and restored at the next start. Main thread only.
class Localization {
public:
    struct Language {
        std::string Code; // "en"
        std::string Name; // "English"
    };

    // The preference (PlayerPrefs) under which the chosen language's name is kept.
    static constexpr const char* LanguagePreferenceKey = "platform.language";
    static constexpr const char* DefaultLanguage = "English";

    static const std::vector<Language>& Languages();

    // The text of key in the current language, with "{0}", "{1}", ... replaced by the arguments.
    // A key missing from the current table falls back to English; missing there too, the key
    // itself is shown and a warning logged once per key.
    static std::string Get(const std::string& key) { return Translate(key, nullptr); }
    template <typename... Args>
    static std::string Get(const std::string& key, const Args&... args) {
        std::vector<std::string> texts{ToText(args)...};
        return Translate(key, &texts);
    }
    static bool Has(const std::string& key);

    // Name and code of the current language (the persisted choice, else English).
    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    // Sets the current language by name or code and persists the choice at once. Unknown
    // languages are refused. Listeners hear about a change of language only.
    static bool SetCurrentLanguage(const std::string& nameOrCode);

    // Listeners run after the current language changed.
    static int AddLanguageChanged(std::function<void()> listener);
    static void RemoveLanguageChanged(int id);

    // A calendar day in the current language's short date form: month first in English (3/5/2026),
    // day first with two digits in French and Spanish (05/03/2026). Dates sent to the back end do
    // not use it: their forms are fixed.
    static std::string ShortDate(int year, unsigned month, unsigned day);

    // Replaces "{0}", "{1}", ... in text; "{{" and "}}" stand for single braces; a placeholder
    // without an argument stays as written.
    static std::string Format(const std::string& text, const std::vector<std::string>& args);

    // The arguments as the texts Get puts in place of "{0}", "{1}", ...
    template <typename... Args>
    static std::vector<std::string> Arguments(const Args&... args) {
        return {ToText(args)...};
    }

    // Drops loaded tables, the current language, the listeners and the warned keys.
    static void Reset();

private:
    static std::string Translate(const std::string& key, const std::vector<std::string>* args);

    static std::string ToText(const std::string& value) { return value; }
    static std::string ToText(const char* value) { return value ? value : ""; }
    static std::string ToText(char value) { return std::string(1, value); }
    static std::string ToText(bool value) { return value ? "True" : "False"; }
    template <typename T>
        requires std::is_arithmetic_v<T>
    static std::string ToText(T value) {
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return ec == std::errc() ? std::string(buffer, end) : std::string();
    }
};

} // namespace platform
