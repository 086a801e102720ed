#include "platform/base/Content.h"
#include "platform/locale/Localization.h"

#include <nlohmann/json.hpp>

#include <map>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

using Table = std::map<std::string, std::string>;

// The shipped table of a language, every value a text.
Table ShippedTable(const std::string& code) {
    Table table;
    const std::string file = "localization/" + code + ".json";
    const auto text = platform::Content::ReadText(file);
    EXPECT_TRUE(text) << file << " is missing";
    if (!text) return table;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    EXPECT_TRUE(json.is_object()) << file << " is not one JSON object";
    if (!json.is_object()) return table;
    for (const auto& [key, value] : json.items()) {
        EXPECT_TRUE(value.is_string()) << file << ": " << key << " is not a text";
        if (value.is_string()) table[key] = value.get<std::string>();
    }
    return table;
}

// The placeholders a text takes, "{0}", "{1}", ... each as often as it is written.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) found.insert(it->str());
    return found;
}

std::string Listed(const std::multiset<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += item + " ";
    return out.empty() ? "none" : out;
}

} // namespace

// Every language the app offers has a table with exactly the keys of the others, each text
// written (not empty) and taking the same placeholders, so no screen falls back to English or
// shows a key, and no formatted text loses or gains an argument.
TEST(LocalizationTables, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
    const Table english = ShippedTable("en");
    ASSERT_FALSE(english.empty());
    for (const auto& language : platform::Localization::Languages()) {
        if (language.Code == "en") continue;
        SCOPED_TRACE(language.Name);
        const Table table = ShippedTable(language.Code);
        for (const auto& [key, text] : english) {
            const auto found = table.find(key);
            if (found == table.end()) {
                ADD_FAILURE() << language.Code << ".json lacks " << key;
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << language.Code << ".json: " << key << " is empty";
            EXPECT_EQ(Placeholders(found->second), Placeholders(text))
                << key << ": " << language.Code << " takes " << Listed(Placeholders(found->second)) << ", en takes "
                << Listed(Placeholders(text));
        }
        for (const auto& [key, text] : table)
            EXPECT_TRUE(english.count(key)) << language.Code << ".json has " << key << ", which en.json lacks";
    }
}
