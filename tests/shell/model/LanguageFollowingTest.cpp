/*
 * Checks what changes by itself when the current language changes and what has to be recomputed.
 * SetUp writes small English and Spanish tables to a temporary content root, and the tests switch
 * the language through Localization. Quotes, language index and voice prefix follow at once, while
 * the folder addresses wait for UpdateAudioLink.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/base/Content.h"
#include "platform/locale/Localization.h"
#include "shell/model/CloudFolders.h"
#include "shell/model/Languages.h"
#include "shell/model/Strings.h"
#include "support/ProcessState.h"
#include "support/TempDataDir.h"

namespace {

// The quotes, the language index and the voice folders follow the localisation table's
// current language.
class LanguageFollowingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        _content = _data.Path() / "content";
        std::filesystem::create_directories(_content / "localization");
        // The stream is a temporary, so the file is closed and complete at the end of the
        // statement, before the content root is pointed at it. Keys 0 and 12 are the first and
        // last of the thirteen quotes.
        std::ofstream(_content / "localization" / "en.json") << R"({"Preloader/Quotes0": "Move well", "Preloader/Quotes12": "Breathe"})";
        std::ofstream(_content / "localization" / "es.json") << R"({"Preloader/Quotes0": "Muévete bien"})";
        platform::Content::SetRoot(_content);
        CloudFolders::Configure("https://media.test/", "3.0");
    }
    void TearDown() override {
        // The root is released while the temporary directory still exists; _data is destroyed
        // after TearDown.
        platform::Content::SetRoot({});
        ResetProcessState();
    }

    TempDataDir _data;
    std::filesystem::path _content;
};

TEST_F(LanguageFollowingTest, QuotesAreReadAgainInTheNewLanguage) {
    // A copy is taken, so these texts do not depend on the later call that reads the quotes in
    // Spanish.
    auto english = Strings::Quotes();
    ASSERT_EQ(english.size(), 13u);
    EXPECT_EQ(english[0], "Move well");
    EXPECT_EQ(english[12], "Breathe");

    ASSERT_TRUE(platform::Localization::SetCurrentLanguage("Spanish"));
    auto spanish = Strings::Quotes();
    ASSERT_EQ(spanish.size(), 13u); // whatever the table holds
    EXPECT_EQ(spanish[0], "Muévete bien");
    EXPECT_EQ(spanish[12], "Breathe"); // missing in Spanish: the English text
}

TEST_F(LanguageFollowingTest, VoiceFoldersFollowTheLanguageAfterUpdateAudioLink) {
    EXPECT_EQ(Languages::GetLanguageIndex(), 1);
    EXPECT_EQ(CloudFolders::Greet(), "https://media.test/3.0/Audio/en_female/Greet/");

    // The fixture writes no French table, yet the switch succeeds; index and prefix come from the
    // language, not from its texts.
    ASSERT_TRUE(platform::Localization::SetCurrentLanguage("French"));
    EXPECT_EQ(Languages::GetLanguageIndex(), 3);
    EXPECT_EQ(CloudFolders::LanguagePrefix(), "fr-CA_female");
    // The folders keep their texts until they are recomputed.
    EXPECT_EQ(CloudFolders::Greet(), "https://media.test/3.0/Audio/en_female/Greet/");
    // Without an argument the index of the current language is used, here 3.
    CloudFolders::UpdateAudioLink();
    EXPECT_EQ(CloudFolders::Greet(), "https://media.test/3.0/Audio/fr-CA_female/Greet/");
}

} // namespace
