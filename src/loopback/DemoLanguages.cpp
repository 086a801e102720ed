/*
 * Makes the server's answers follow the language that the app last reported. Attach reads the
 * route, the key and the translation files once, then registers a filter that does the rest for
 * each answer it is given. The filter first checks whether the request reports a language, then
 * rewrites the answer's body with that language's pairs. While the reported value has no loaded
 * texts, bodies pass unchanged.
 */
#include "loopback/DemoLanguages.h"

#include "platform/base/Content.h"
#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace loopback {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// A missing file gives a null value and malformed JSON a discarded one, without an exception; the
// callers' is_object() checks turn both away.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    const auto text = platform::Content::ReadFile(file);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

// The reported language and the texts of each; answers are made on the server's workers.
struct Spoken {
    std::string method, path, key;
    std::map<std::string, Texts> texts; // by reported value
    std::mutex mutex;
    std::string current;
};

} // namespace

void DemoLanguages::Attach(Server& server, const std::filesystem::path& demoFolder) {
    const auto table = ReadJson(demoFolder / "languages.json");
    if (!table.is_object()) return;
    // Shared with the filter's closure, which keeps this state alive after Attach has returned.
    auto spoken = std::make_shared<Spoken>();
    const std::string route = table.value("route", std::string());
    const auto blank = route.find(' ');
    if (blank == std::string::npos) {
        platform::Log::Warning("demo back end: languages.json names no route");
        return;
    }
    // Splits at the first blank: "POST /api/x" gives the method "POST" and the path "/api/x".
    spoken->method = route.substr(0, blank);
    spoken->path = route.substr(blank + 1);
    spoken->key = table.value("key", std::string());
    const auto files = table.contains("texts") && table["texts"].is_object() ? table["texts"] : nlohmann::json::object();
    for (const auto& [value, file] : files.items()) {
        const auto path = demoFolder / "languages" / (file.is_string() ? file.get<std::string>() : std::string());
        const auto texts = ReadJson(path);
        if (!texts.is_object()) {
            platform::Log::Warning("demo back end: skipped language file " + path.string());
            continue;
        }
        // The entry is made only after the file has parsed, so a skipped file's value finds no
        // texts later.
        Texts& pairs = spoken->texts[value];
        for (const auto& [english, translated] : texts.items())
            if (translated.is_string() && !english.empty()) pairs.emplace_back(english, translated.get<std::string>());
        // Longer texts first, so that a text inside a longer one does not cut that one up.
        std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    }
    server.FilterAnswers([spoken](const RecordedRequest& request, Answer& answer) {
        // Held through the replacement too, since another worker may change the current value
        // meanwhile.
        std::lock_guard lock(spoken->mutex);
        if (request.Method == spoken->method && request.Path == spoken->path) {
            const auto body = nlohmann::json::parse(request.Body, nullptr, false);
            if (body.is_object() && body.contains(spoken->key)) {
                const auto& value = body[spoken->key];
                // A number is dumped to text, so a body value of 2 matches the key "2" of the
                // texts.
                spoken->current = value.is_string() ? value.get<std::string>() : value.dump();
            }
        }
        // Looked up after the update above, so the answer to the reporting request is already in
        // the new language.
        const auto texts = spoken->texts.find(spoken->current);
        if (texts == spoken->texts.end()) return;
        // The search resumes behind the inserted translation; a translation that contains its own
        // English text would otherwise be replaced without end.
        for (const auto& [english, translated] : texts->second)
            for (auto at = answer.Body.find(english); at != std::string::npos; at = answer.Body.find(english, at + translated.size()))
                answer.Body.replace(at, english.size(), translated);
    });
}

} // namespace loopback
