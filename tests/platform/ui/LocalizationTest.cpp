/*
 * Checks text lookup, formatting, dates and bound labels against small English and Spanish tables
 * written to disk for each test. Localization and the content root are static state, so the
 * fixture points the root at its own folder and resets Localization on both sides of a test. The
 * chosen language is kept in the preferences, which is why the fixture also holds a data folder.
 */
#include "platform/base/Content.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/Text.h"
#include "platform/locale/Localization.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/TempCache.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <fstream>

using platform::Localization;

namespace {

// A content root with English and Spanish tables; French has none.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name makes the folder, so tests do not read each other's tables.
        _root = platform::TempCache::Folder() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(_root / "localization");
        // "Common/Only English" is left out of the Spanish table to exercise the fallback for a
        // single key.
        Write("en.json", R"({"Common/Hello": "Hello", "Common/Only English": "Only English",
                              "Routine/Progress": "Pose {0} of {1}"})");
        Write("es.json", R"({"Common/Hello": "Hola", "Routine/Progress": "Postura {0} de {1}"})");
        platform::Content::SetRoot(_root);
        Localization::Reset();
    }
    void TearDown() override {
        Localization::Reset();
        platform::Content::SetRoot({});
    }
    // Replaces a file that exists, and the temporary stream closes with the statement, so the text
    // is written before the next lookup. The localization folder must exist already: ofstream
    // creates none and would fail silently.
    void Write(const std::string& file, const std::string& text) { std::ofstream(_root / "localization" / file) << text; }

    TempDataDir _data;
    std::filesystem::path _root;
};

TEST_F(LocalizationTest, MissingKeyShowsTheKeyAndWarnsOncePerKey) {
    platform::LogCapture log;
    EXPECT_EQ(Localization::Get("Common/Nowhere"), "Common/Nowhere");
    EXPECT_EQ(Localization::Get("Common/Nowhere"), "Common/Nowhere");
    EXPECT_EQ(Localization::Get("Common/Elsewhere", 3), "Common/Elsewhere");
    // Nowhere is asked for twice but warns once, and Elsewhere adds one, which makes 2.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("Common/Nowhere"));
}

TEST_F(LocalizationTest, MissingTableOrKeyFallsBackToEnglish) {
    ASSERT_TRUE(Localization::SetCurrentLanguage("Spanish"));
    EXPECT_EQ(Localization::Get("Common/Hello"), "Hola");
    EXPECT_EQ(Localization::Get("Common/Only English"), "Only English");

    // Choosing a language does not need its table: the code becomes fr while the texts come from
    // English.
    ASSERT_TRUE(Localization::SetCurrentLanguage("French")); // no fr.json
    EXPECT_EQ(Localization::CurrentLanguageCode(), "fr");
    EXPECT_EQ(Localization::Get("Common/Hello"), "Hello");
}

TEST_F(LocalizationTest, FormatArgumentsReplacePlaceholders) {
    EXPECT_EQ(Localization::Get("Routine/Progress", 3, "12"), "Pose 3 of 12");
    Localization::SetCurrentLanguage("es");
    EXPECT_EQ(Localization::Get("Routine/Progress", 1, 2), "Postura 1 de 2");

    struct Case { const char* text; std::vector<std::string> args; const char* expected; };
    // An index past the arguments stays as written, doubled braces give single ones, and a brace
    // that forms no numbered placeholder is kept.
    const Case cases[] = {
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {"x"}, "xx"},
        {"missing {2}", {"a"}, "missing {2}"},
        {"{{0}} is literal", {"a"}, "{0} is literal"},
        {"open { brace", {"a"}, "open { brace"},
        {"{x}", {"a"}, "{x}"},
    };
    for (const auto& c : cases) EXPECT_EQ(Localization::Format(c.text, c.args), c.expected) << c.text;
    // Spanish is still chosen from the lines above; a bool argument is written as True, with a
    // capital.
    EXPECT_EQ(Localization::Get("Routine/Progress", 1.5, true), "Postura 1.5 de True");
}

TEST_F(LocalizationTest, LanguageChangeNotifiesListenersAndPersistsTheChoice) {
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    int heard = 0;
    const int id = Localization::AddLanguageChanged([&] { ++heard; });

    EXPECT_TRUE(Localization::SetCurrentLanguage("Spanish"));
    EXPECT_TRUE(Localization::SetCurrentLanguage("es")); // same language: no notification
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(platform::PlayerPrefs::GetString(Localization::LanguagePreferenceKey), "Spanish");

    Localization::RemoveLanguageChanged(id);
    Localization::SetCurrentLanguage("French");
    EXPECT_EQ(heard, 1);
    Localization::SetCurrentLanguage("Spanish");

    // A new start reads the stored choice.
    _data.Reopen();
    // Without this reset the language in memory could answer. After it only the stored name can
    // give Spanish, as a start with no stored choice gives English.
    Localization::Reset();
    EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
    EXPECT_EQ(Localization::Get("Common/Hello"), "Hola");
}

// A shown date takes the current language's order: month first in English only, and a change of
// language changes it at once.
TEST_F(LocalizationTest, ShortDateFollowsTheCurrentLanguage) {
    struct Case {
        const char* language;
        int year;
        unsigned month, day;
        const char* shown;
    };
    // March 5 reads 3/5 in English, unpadded, and 05/03 in the others, padded to two digits.
    // French has no table here, so the order follows the chosen language and not the table that
    // supplies the texts.
    const Case cases[] = {
        {"English", 2026, 3, 5, "3/5/2026"},  {"English", 2025, 12, 28, "12/28/2025"},
        {"French", 2026, 3, 5, "05/03/2026"}, {"French", 2025, 12, 28, "28/12/2025"},
        {"Spanish", 2026, 3, 5, "05/03/2026"}, {"Spanish", 2026, 11, 9, "09/11/2026"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Localization::SetCurrentLanguage(c.language));
        EXPECT_EQ(Localization::ShortDate(c.year, c.month, c.day), c.shown) << c.language;
    }
}

TEST_F(LocalizationTest, UnreadableTableIsTreatedAsMissing) {
    Write("es.json", "{ not json");
    // The capture starts before the language is chosen, so the error counts whether the table is
    // read then or at the first lookup.
    platform::LogCapture log;
    Localization::SetCurrentLanguage("Spanish");
    EXPECT_EQ(Localization::Get("Common/Hello"), "Hello");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
}

} // namespace

namespace {

// A label bound to a key shows the key's text in each language it changes to, until the binding
// is cleared or its object goes.
TEST_F(LocalizationTest, BoundLabelFollowsItsKeyOnLanguageChange) {
    platform::GameObject* object = platform::GameObject::Create("Title");
    auto* label = object->AddComponent<platform::Text>();
    auto* binding = object->AddComponent<platform::LocalizedLabel>();
    binding->SetKey("Common/Hello");
    EXPECT_EQ(label->text(), "Hello");

    ASSERT_TRUE(Localization::SetCurrentLanguage("Spanish"));
    EXPECT_EQ(label->text(), "Hola");
    binding->SetKey("Common/Only English");
    EXPECT_EQ(label->text(), "Only English");
    binding->SetKey("Common/Hello");

    binding->ClearKey();
    ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
    EXPECT_EQ(label->text(), "Hola") << "a cleared binding leaves the text alone";

    // Binding again makes the label live before its object goes; with the key still cleared, the
    // last check would not show whether a destroyed binding is still called.
    binding->SetKey("Common/Hello");
    platform::Object::DestroyImmediate(object);
    EXPECT_TRUE(Localization::SetCurrentLanguage("Spanish")) << "a destroyed binding is not called";
    platform::SceneManager::Reset();
}

} // namespace
