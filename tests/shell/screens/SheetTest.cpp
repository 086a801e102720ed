/*
 * Opens the one shared sheet in each of its variants and checks the texts, the picture, the
 * buttons and which callback answers a tap. A table drives the checks common to the variants, and
 * separate tests cover confetti, logged events, navigation and reopening. The fixture counts
 * confirmations and cancellations, and a tap on the OK button needs AfterBounce before its outcome
 * can be read, whereas the second button acts at once.
 */
#include "PopupsFixture.h"

#include "platform/ui/Canvas.h"
#include "platform/services/HeadlessSessionRecording.h"
#include "platform/world/ParticleSystem.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// What a tap on the OK button leads to. Yes runs the confirm callback and closes the sheet, No
// runs the cancel callback and closes it, and Callback runs the confirm callback but leaves the
// sheet open.
enum class Confirm { Yes, No, Callback };

// The title, text and label fields are localization keys, which the test translates with T before
// comparing. The name field becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct SheetCase {
    const char* name;
    SheetType type;
    const char* title;
    const char* text;
    const char* okLabel;
    const char* notNowLabel; // nullptr: no second button
    Confirm confirm;
};

// A new variant needs a row here to be covered by the shared test. Rows without a second button
// skip the second half of that test.
const SheetCase SheetCases[] = {
    {"Birthday", SheetType::HappyBirthdaySheet, "HappyBirthday/Title", "HappyBirthday/Text", "HappyBirthday/Button",
     nullptr, Confirm::No},
    {"Mountain", SheetType::MountainSheetPremium, "Mountain/Title", "Mountain/Text2", "Mountain/ButtonText2",
     "Common/NoThanks", Confirm::Yes},
    {"VersionAvailable", SheetType::VersionAvailableSheet, "VersionPopup/UpdateAvailableTitle",
     "VersionPopup/UpdateAvailableText", "VersionPopup/UpdateAvailableButton", "Common/NotNow", Confirm::Callback},
    {"VersionRequired", SheetType::VersionRequiredSheet, "VersionPopup/UpdateRequiredTitle",
     "VersionPopup/UpdateRequiredText", "VersionPopup/UpdateRequiredButton", nullptr, Confirm::Callback},
    {"JointsInfo", SheetType::JointsInfoSheet, "RoutineBody/BodyFilter1", "RoutineBody/BodyFilterPopupText",
     "Common/Gotit", nullptr, Confirm::No},
    {"PosesInfo", SheetType::PosesInfoSheet, "RoutinePoses/PositionFilter", "RoutinePoses/PositionFilterPopupText",
     "Common/Gotit", nullptr, Confirm::No},
    {"DeleteAccount", SheetType::DeleteAccountSheet, "DeleteAccount/Title", "DeleteAccount/Message",
     "DeleteAccount/Button", "DeleteAccount/NoButton", Confirm::Yes},
    {"PushNotifications", SheetType::PushNotificationsSheet, "PushNotificationsPopup/Title",
     "PushNotificationsPopup/Message", "PushNotificationsPopup/TurOnnotifications", "Common/NoThanks", Confirm::Yes},
    {"Health", SheetType::HealthSheet, "HealthPopup/Title", "HealthPopup/Message", "HealthPopup/Button",
     "Common/NoThanks", Confirm::Yes},
    {"Onboarding", SheetType::OnboardingSheet, "OnboardingSheet/Title", "OnboardingSheet/Message",
     "OnboardingSheet/Button", "Onboarding/WaitGoBack", Confirm::Yes},
    {"FriendlyReminder", SheetType::FriendlyReminder, "FriendlyReminder/Title", "FriendlyReminder/Text",
     "FriendlyReminder/Button", "Common/NotNow", Confirm::Yes},
    {"GoalReached", SheetType::GoalReached, "GoalReached/Title", "GoalReached/Text", "GoalReached/Button",
     "GoalReached/Dismiss", Confirm::Yes},
};

class SheetFixture : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        sheet = ScreenOf<Sheet>(ScreenName::Sheet);
    }
    // Both callbacks only count. The counters add up over repeated calls, so a test that opens the
    // sheet twice has to reset them in between.
    void Open(SheetType type) {
        intro->ShowSheet(type, [this] { ++confirmed; }, [this] { ++cancelled; });
    }
    // A failed assertion here returns from this helper only, and the calling test carries on with
    // its next line.
    void TapOk() {
        ASSERT_TRUE(sheet->OkButton()->Click());
        AfterBounce();
    }

    Sheet* sheet = nullptr;
    int confirmed = 0, cancelled = 0;
};

// SheetFixture is already a test class, so only the parameter interface is added. Deriving from
// TestWithParam as well would bring in a second Test base.
class SheetTable : public SheetFixture, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SheetTable, ShowsTheVariantsTextsAndItsButtonsAnswerThroughTheirCallbacks) {
    const auto& c = GetParam();
    Open(c.type);
    ASSERT_TRUE(sheet->IsShown());
    EXPECT_EQ(sheet->TitleLabel()->text(), T(c.title));
    EXPECT_EQ(sheet->TextLabel()->text(), T(c.text));
    EXPECT_EQ(sheet->OkButtonLabel()->text(), T(c.okLabel));
    EXPECT_EQ(Shows(sheet->NotNowButton()), c.notNowLabel != nullptr);
    if (c.notNowLabel) {
        EXPECT_EQ(sheet->NotNowButtonLabel()->text(), T(c.notNowLabel));
    }
    EXPECT_TRUE(Shows(sheet->RuviImage(c.type)));
    EXPECT_TRUE(Shows(sheet->CanvasLayout()));

    TapOk();
    // The Birthday row has Confirm::No, so it expects 0 confirmed, 1 cancelled and a closed sheet.
    // Mountain expects 1, 0 and closed, and VersionAvailable expects 1, 0 and a sheet that is
    // still up.
    EXPECT_EQ(confirmed, c.confirm == Confirm::No ? 0 : 1);
    EXPECT_EQ(cancelled, c.confirm == Confirm::No ? 1 : 0);
    EXPECT_EQ(sheet->IsShown(), c.confirm == Confirm::Callback) << "only the version sheets stay up";
    EXPECT_EQ(Shows(sheet->CanvasLayout()), c.confirm == Confirm::Callback);

    if (c.notNowLabel) {
        // The OK tap has already counted, so the counters start again from zero. For
        // VersionAvailable the sheet is still open at this point, which means the second Open also
        // works on a sheet that is already up.
        confirmed = cancelled = 0;
        Open(c.type);
        ASSERT_TRUE(sheet->NotNowButton()->Click());
        EXPECT_EQ(confirmed, 0);
        EXPECT_EQ(cancelled, 1);
        EXPECT_FALSE(sheet->IsShown());
    }
}

// The row's name replaces the numeric suffix, so a failure reads as ".../Birthday" rather than
// ".../0".
INSTANTIATE_TEST_SUITE_P(Variants, SheetTable, ::testing::ValuesIn(SheetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheetFixture, BirthdaySheetClosesAndGoesHomeWithTheSheetAsPreviousScreen) {
    // With both callbacks null, the tap still has to close the sheet and go home, so the
    // navigation belongs to the sheet and not to its caller.
    intro->ShowSheet(SheetType::HappyBirthdaySheet, nullptr, nullptr);
    TapOk();
    EXPECT_FALSE(sheet->IsShown());
    ASSERT_EQ(home->Named.size(), 1u);
    EXPECT_EQ(home->Named[0].PreviousScreenName, ScreenName::Sheet);
}

TEST_F(SheetFixture, GoalSheetPlaysConfettiInFrontUntilEitherButtonCloses) {
    auto* canvas = Canvas()->GetComponent<platform::Canvas>();
    // The second pass also shows that the confetti starts again, and that the canvas returns to
    // camera mode, after the first pass has stopped and reset them.
    for (bool confirm : {true, false}) {
        Open(SheetType::GoalReached);
        Step();
        EXPECT_TRUE(sheet->Confetti()->isPlaying());
        EXPECT_EQ(canvas->renderMode(), platform::RenderMode::ScreenSpaceCamera);
        if (confirm)
            TapOk();
        else
            sheet->NotNowButton()->Click();
        EXPECT_FALSE(Shows(sheet->Confetti()));
        EXPECT_FALSE(sheet->Confetti()->isPlaying());
        EXPECT_EQ(canvas->renderMode(), platform::RenderMode::ScreenSpaceOverlay);
    }
}

TEST_F(SheetFixture, OnboardingSheetLogsItsEventsBeforeTheCallbackRuns) {
    // The names are copied at the moment the callback runs. An event logged after the callback
    // would be absent from the copy, and the comparison would fail.
    std::vector<std::string> atCallback;
    intro->ShowSheet(SheetType::OnboardingSheet, [&] { atCallback = AnalyticsNames(); }, nullptr);
    TapOk();
    EXPECT_THAT(atCallback, ElementsAre("ready_to_stretch_sheet", "button_click_get_stretching"));
    intro->ShowSheet(SheetType::OnboardingSheet, nullptr, [&] { atCallback = AnalyticsNames(); });
    sheet->NotNowButton()->Click();
    // The analytics list still holds the events of the first sheet, so only the last entry is
    // compared.
    EXPECT_EQ(atCallback.back(), "button_click_wait_go_back");
    const auto& recorded = platform::Services::Headless<platform::HeadlessSessionRecording>()->Events().Events();
    std::vector<std::string> names;
    for (const auto& event : recorded) names.push_back(event.Name);
    // The session recording gets the same events with spaces in place of underscores. A superset
    // match lets other events stand in the recording too.
    EXPECT_THAT(names, ::testing::IsSupersetOf({"ready to stretch sheet", "button click get stretching",
                                                "button click wait go back"}));
}

TEST_F(SheetFixture, VersionSheetsLogTheirScreenEvent) {
    // The event is logged by opening alone, since no button is tapped.
    Open(SheetType::VersionRequiredSheet);
    EXPECT_THAT(AnalyticsNames(), ElementsAre("version_popup_screen"));
}

TEST_F(SheetFixture, ASecondVariantShowsOnlyItsOwnPicture) {
    Open(SheetType::HealthSheet);
    // The first variant is never closed, so the second Open has to hide its picture itself.
    Open(SheetType::DeleteAccountSheet);
    EXPECT_FALSE(Shows(sheet->RuviImage(SheetType::HealthSheet)));
    EXPECT_TRUE(Shows(sheet->RuviImage(SheetType::DeleteAccountSheet)));
    EXPECT_EQ(sheet->ShownSheetType(), SheetType::DeleteAccountSheet);
}

TEST_F(SheetFixture, ACallbackThatOpensAnotherVariantKeepsItUp) {
    // A tap on the Health sheet's OK button normally closes the sheet. Here the callback has
    // reopened the same sheet by then, and the first tap must not close the new variant.
    intro->ShowSheet(SheetType::HealthSheet, [this] { Open(SheetType::PushNotificationsSheet); }, nullptr);
    TapOk();
    EXPECT_TRUE(sheet->IsShown());
    EXPECT_TRUE(sheet->IsActive);
    EXPECT_EQ(sheet->ShownSheetType(), SheetType::PushNotificationsSheet);
    EXPECT_TRUE(Shows(sheet->CanvasLayout()));
}

} // namespace
