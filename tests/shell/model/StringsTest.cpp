/*
 * Checks the keys under which values are stored, the lists of quotes and sayings, and the settings
 * read from content files. The list tests pass their own translate function to see which keys are
 * asked for, or none to read the shipped table. Strings keeps values between calls, so the fixture
 * resets process state around each test, and a test that changes the content root must also call
 * Strings::Reset.
 */
#include "shell/model/Strings.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/base/Content.h"
#include "support/ProcessState.h"
#include "support/TempDataDir.h"

namespace {

class StringsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override {
        // Puts the content root back even when a test has pointed it at its temporary directory,
        // so later tests read the shipped files again.
        platform::Content::SetRoot({});
        ResetProcessState();
    }

    TempDataDir _data;
};

// Name and e-mail are joined with no separator. Values already saved are found under exactly these
// keys, so a changed format would lose them.
TEST_F(StringsTest, UserKeyAppendsTheEmailDirectly) {
    struct Case {
        std::string name;
        std::string email;
        std::string expected;
    } cases[] = {
        {Strings::LastSelectedMinutes, "ana@example.com", "LastSelectedMinutesana@example.com"},
        {Strings::RatingCount, "bo@example.com", "RatingCountbo@example.com"},
        // The saved routine settings.
        {Strings::RepeatOnceEnabled, "ana@example.com", "RepeatOnceEnabledana@example.com"},
        {Strings::Dalmo, "ana@example.com", "Dalmoana@example.com"},
        // Before the profile has loaded the e-mail is empty: the name alone.
        {Strings::OnBoardingSeen, "", "OnBoardingSeen"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Strings::UserKey(c.name, c.email), c.expected) << c.name << " / " << c.email;
}

// The other login keys are checked as well, so that a rule matching too broadly would fail.
TEST_F(StringsTest, OnlyTheTwoTokensAreSecureKeys) {
    EXPECT_TRUE(Strings::IsSecureKey(Strings::Token));
    EXPECT_TRUE(Strings::IsSecureKey(Strings::FirebaseDeepToken));
    EXPECT_FALSE(Strings::IsSecureKey(Strings::EmailLogin));
    EXPECT_FALSE(Strings::IsSecureKey(Strings::DoneLogin));
}

TEST_F(StringsTest, QuotesFollowTheCurrentLanguageAndAlwaysHaveThirteen) {
    std::string language = "en";
    // The language is captured by reference, so assigning "fr" below changes what the same
    // function returns.
    auto translate = [&](const std::string& key) { return language + ":" + key; };

    const auto& english = Strings::Quotes(translate);
    // The English list is checked before the second call, since Quotes fills the shared
    // Strings::_quotes again.
    ASSERT_EQ(english.size(), 13u);
    EXPECT_EQ(english.front(), "en:Preloader/Quotes0");
    EXPECT_EQ(english.back(), "en:Preloader/Quotes12");

    language = "fr";
    const auto& french = Strings::Quotes(translate);
    ASSERT_EQ(french.size(), 13u);
    EXPECT_EQ(french[5], "fr:Preloader/Quotes5");
    // The list returned is also the one kept in Strings::_quotes, so a new language replaces the
    // old texts there.
    EXPECT_EQ(Strings::_quotes, french);
}

TEST_F(StringsTest, SplashSayingsAreBuiltInOrder) {
    // The function returns the key itself, which makes the numbering visible: sayings count from
    // 1, quotes from 0.
    auto sayings = Strings::SplashSayings([](const std::string& key) { return key; });
    EXPECT_EQ(sayings, (std::vector<std::string>{"Preloader/SplashSaying1", "Preloader/SplashSaying2",
                                                 "Preloader/SplashSaying3"}));
}

TEST_F(StringsTest, ShippedEnglishTableHasEveryQuoteAndSaying) {
    // A missing text would show its key instead.
    for (const auto& quote : Strings::Quotes())
        EXPECT_EQ(quote.find("Preloader/"), std::string::npos) << quote;
    for (const auto& saying : Strings::SplashSayings())
        EXPECT_EQ(saying.find("Preloader/"), std::string::npos) << saying;
}

TEST_F(StringsTest, ConfigurationValuesComeFromTheSettingsFiles) {
    // The shipped diagnostic code keeps its value as a setting.
    EXPECT_EQ(Strings::NotificationLogCode(), "BLUEHARVESTMOONWHALE");

    auto root = _data.File("strings-settings");
    // Creates the root and its settings folder in one step; without them the streams below would
    // fail to open and write nothing.
    std::filesystem::create_directories(root / "settings");
    std::ofstream(root / "settings" / "DiagnosticSettings.json") << R"({"NotificationLogCode": "OTHERCODE"})";
    std::ofstream(root / "settings" / "ServiceKeys.json") << R"({"AdjustIds": {"HomeScreen": "abc123"}})";
    platform::Content::SetRoot(root);
    // NotificationLogCode has already been read from the shipped settings, so the kept values are
    // dropped after the root has changed.
    Strings::Reset();

    EXPECT_EQ(Strings::NotificationLogCode(), "OTHERCODE");
    EXPECT_EQ(Strings::AdjustIds().HomeScreen, "abc123");
    // Login is left out of the AdjustIds written above; a missing entry reads as empty and does
    // not disturb its neighbour.
    EXPECT_EQ(Strings::AdjustIds().Login, "");
    // A missing settings file reads as empty values, not an error.
    EXPECT_EQ(Strings::RuviEmail(), "");
}

} // namespace
