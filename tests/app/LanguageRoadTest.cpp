#include "platform/base/Content.h"
#include "platform/console/TextDisplay.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Text.h"
#include "shell/screens/MainScene.h"
#include "shell/model/CloudFolders.h"
#include "app/DemoAppFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::map<std::string, std::string> Table(const std::string& code) {
    std::map<std::string, std::string> table;
    const auto text = platform::Content::ReadText("localization/" + code + ".json");
    if (!text) return table;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return table;
    for (const auto& [key, value] : json.items())
        if (value.is_string()) table[key] = value.get<std::string>();
    return table;
}

// The main scene after a change of language, as a person sees it: the labels of the shown views.
class LanguageRoad : public DemoAppFixture {
protected:
    // What is wrong with the shown labels in the language of code: a bound label that does not show
    // its key's text, or any label showing an English text of the tables that this language
    // writes otherwise.
    static std::vector<std::string> StaleLabels(const std::string& code) {
        const auto english = Table("en");
        const auto table = Table(code);
        std::set<std::string> own;
        for (const auto& [key, text] : table) own.insert(text);
        std::map<std::string, std::string> englishOnly; // text -> a key
        for (const auto& [key, text] : english) {
            const auto found = table.find(key);
            if (found != table.end() && found->second != text && !own.count(text)) englishOnly.emplace(text, key);
        }
        std::vector<std::string> stale;
        platform::GameObject* canvas = platform::GameObject::Find(MainScene::CanvasName);
        if (!canvas) return {"no main canvas"};
        for (const std::string& view : platform::TextDisplay::ShownViews()) {
            platform::GameObject* shown = canvas->FindChild(view);
            if (!shown) continue;
            for (platform::Text* label : shown->GetComponentsInChildren<platform::Text>(false)) {
                const std::string where = view + "/" + label->gameObject()->name() + " \"" + label->text() + "\"";
                auto* binding = label->gameObject()->GetComponent<platform::LocalizedLabel>();
                if (binding && binding->IsBound() && !binding->Key().empty()) {
                    const std::string wanted = platform::Localization::Format(platform::Localization::Get(binding->Key()),
                                                                              binding->Arguments());
                    if (label->text() != wanted) stale.push_back(where + " should be \"" + wanted + "\"");
                }
                if (auto it = englishOnly.find(label->text()); it != englishOnly.end())
                    stale.push_back(where + " is the English text of " + it->second);
            }
        }
        return stale;
    }

    ::testing::AssertionResult ShowsOnly(const std::string& code) {
        const auto stale = StaleLabels(code);
        if (stale.empty()) return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure() << stale.size() << " labels not in " << code << ":";
        for (const auto& line : stale) failure << "\n  " << line;
        return failure;
    }
};

// A new user choosing French on the first onboarding page sees French on it at once and on every
// page after; a later switch to Spanish in the settings' language popup turns the popup, the
// settings under it and every screen opened next into Spanish.
TEST_F(LanguageRoad, AChangeOfLanguageLeavesNoShownLabelInTheOldOne) {
    StartApp();
    ASSERT_TRUE(Runs("expect Intro 15"));
    ASSERT_TRUE(Runs("expect Signup 30"));
    ASSERT_TRUE(Runs("tap Guest"));
    ASSERT_TRUE(Runs("expect LanguageSelection 10"));
    ASSERT_TRUE(Runs("toggle Option1")); // the options read English, French, Spanish
    ASSERT_EQ(platform::Localization::CurrentLanguageCode(), "fr");
    EXPECT_TRUE(ShowsOnly("fr"));
    ASSERT_TRUE(Runs("tap Continue"));
    ASSERT_TRUE(Runs("expect StretchingStyle 5"));
    EXPECT_TRUE(ShowsOnly("fr"));
    // The coach speaks French from the French voice folder, which the demo has.
    const std::string greet = CloudFolders::Greet();
    EXPECT_NE(greet.find("/Audio/fr-CA_female/Greet/"), std::string::npos) << greet;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(APP_TEST_BINARY_DIR) /
                                        "demo-media/1.0.0/Audio/fr-CA_female/Greet/demo_greet_start.mp3"));
    ASSERT_TRUE(Runs("toggle Option2"));
    ASSERT_TRUE(Runs("swipe left"));
    ASSERT_TRUE(Runs("expect LengthOfTime 5"));
    EXPECT_TRUE(ShowsOnly("fr"));

    for (const char* screen : {"Home", "Settings", "ChallengeList", "Help", "Profile"}) {
        ASSERT_TRUE(Runs(std::string("go ") + screen + " Home"));
        ASSERT_TRUE(Runs(std::string("expect ") + screen + " 10"));
        ASSERT_TRUE(Runs("wait 1"));
        EXPECT_TRUE(ShowsOnly("fr")) << screen;
    }

    ASSERT_TRUE(Runs("go Settings Home"));
    ASSERT_TRUE(Runs("expect Settings/LanguageButton 5"));
    ASSERT_TRUE(Runs("tap Settings/LanguageButton"));
    ASSERT_TRUE(Runs("expect LanguagePopup/OkButton 5"));
    ASSERT_TRUE(Runs("toggle LanguagePopup/Spanish"));
    ASSERT_EQ(platform::Localization::CurrentLanguageCode(), "es");
    EXPECT_TRUE(ShowsOnly("es")) << "the popup and the settings under it";
    ASSERT_TRUE(Runs("tap LanguagePopup/OkButton"));
    ASSERT_TRUE(Runs("wait 1"));
    EXPECT_TRUE(ShowsOnly("es"));
    for (const char* screen : {"Home", "ChallengeList", "Help", "Profile"}) {
        ASSERT_TRUE(Runs(std::string("go ") + screen + " Settings"));
        ASSERT_TRUE(Runs(std::string("expect ") + screen + " 10"));
        ASSERT_TRUE(Runs("wait 1"));
        EXPECT_TRUE(ShowsOnly("es")) << screen;
    }
}

} // namespace
