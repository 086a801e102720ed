/*
 * Drives the settings screen and its language popup through the fixture's scene and loopback
 * server, then compares stored preferences, profile fields, sent requests and the screen reached.
 * The usual path is to sign in, plant state, open the page, act on it, let frames and answers run,
 * and check. State has to be planted before the page opens, since its switches are set when it is
 * shown. Two table tests rebuild the fixture for each row, so request counts start afresh there.
 */
#include "AccountPagesFixture.h"

#include "backend/BadgesData.h"
#include "home/BadgesDetails.h"
#include "home/model/HomeState.h"
#include "platform/locale/Localization.h"
#include "platform/services/HeadlessShareSheet.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <gmock/gmock.h>

using namespace accountscene;
using ::testing::HasSubstr;

namespace {

// The helpers look the page up on each call instead of keeping a pointer, because some tests
// rebuild the scene in a loop and a kept pointer would belong to the previous one.
class SettingsPage : public AccountPagesFixture {
protected:
    // The name must be that of a child that carries a Toggle, as callers dereference the result
    // directly.
    static platform::Toggle* Switch(const std::string& name) {
        return ScreenOf<Settings>(ScreenName::Settings)->gameObject()->FindChild(name)->GetComponent<platform::Toggle>();
    }
    // A failed ASSERT leaves only this helper: the test is marked as failed but its next line
    // still runs. The half second gives a screen change time to happen before the caller looks.
    static void Tap(platform::Button* button) {
        ASSERT_TRUE(button);
        button->Click();
        RunSeconds(0.5f);
    }
    static std::string MeasurementText() { return Page()->_measurementLabel->text(); }
};

// Each switch is set from what is stored; one that changes runs its handler once (sending its
// value again), one already right sends nothing, and a second showing sends nothing more.
TEST_F(SettingsPage, SwitchesFollowStorageAndRunTheirHandlersOnlyOnARealChange) {
    struct Case {
        const char* name;
        // Kept as a function because it must run against the profile of the scene built for its
        // row, which does not exist yet when the table is made.
        std::function<void()> store;
        std::string toggle;
        bool on;
        const char* path; // the request its handler sends, or null for a local switch
        // Total expected after the first showing, and still the total after the second. With
        // challenge icons stored as 1 the switch has to turn on, so one request goes out; stored
        // as 0 it is already right, so none does.
        int sent;
    };
    const Case cases[] = {
        {"notifications absent", [] {}, Settings::NotificationsName, true, "/api/users/notification", 1},
        {"notifications off", [] { platform::PlayerPrefs::SetInt(Strings::NotificationsOn, 0); },
         Settings::NotificationsName, false, "/api/users/notification", 0},
        {"challenge icons on", [] { Get<ProfileData>()->show_challenge_icons = 1; }, Settings::ChallengeName, true,
         "/api/users/show_challenge_icons", 1},
        {"challenge icons off", [] { Get<ProfileData>()->show_challenge_icons = 0; }, Settings::ChallengeName, false,
         "/api/users/show_challenge_icons", 0},
        {"keep me updated on", [] { Get<ProfileData>()->keepmeup = 1; }, Settings::KeepMeUpdatedName, true,
         "/api/users/keepmeup", 1},
        {"metric", [] { platform::PlayerPrefs::SetInt(Strings::Measurement, 1); }, Settings::MeasurementName, true,
         nullptr, 0},
        {"imperial when absent", [] {}, Settings::MeasurementName, false, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest calls SetUp once per test, so each row ends the running fixture and starts
        // another. The framework's own SetUp pairs with the first TearDown here, and its TearDown
        // with the last SetUp.
        TearDown();
        SetUp();
        OpenSignedIn();
        // Placed after the sign-in and before the opening, so the page finds this value on its
        // first showing.
        c.store();
        OpenSettings();
        EXPECT_EQ(Switch(c.toggle)->isOn(), c.on);
        if (c.path) {
            EXPECT_EQ(Requests("POST", c.path), c.sent);
        }
        // Leaving for Home and coming back makes the second showing. Settle comes before the count
        // so that a late extra request would be seen.
        Navigate(ScreenName::Home);
        OpenSettings();
        Settle();
        EXPECT_EQ(Switch(c.toggle)->isOn(), c.on);
        if (c.path) {
            EXPECT_EQ(Requests("POST", c.path), c.sent);
        }
    }
}

TEST_F(SettingsPage, SwitchHandlersStoreAndSendTheUsersChoice) {
    OpenSignedIn();
    OpenSettings();
    // Press flips a switch, so the expected 0 below holds only if notifications start on.
    ASSERT_TRUE(Switch(Settings::NotificationsName)->isOn());
    Switch(Settings::NotificationsName)->Press();
    Switch(Settings::MeasurementName)->Press();
    Switch(Settings::ChallengeName)->Press();
    Switch(Settings::KeepMeUpdatedName)->Press();
    Settle();
    // The fallback 1 is the opposite of the expected 0, so a preference that was never written
    // fails the check. The measurement check below does the same with fallback 0 and expected 1.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Strings::NotificationsOn, 1), 0);
    EXPECT_FALSE(Get<NotificationHandler>()->NotificationsOn());
    EXPECT_EQ(Get<ProfileData>()->notification, 0);
    // The last body is read because opening the page with no stored preference already sends one
    // notification request; the user's choice is the one after it.
    EXPECT_THAT(LastBody(Server(), "POST", "/api/users/notification"), HasSubstr("0"));
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Strings::Measurement, 0), 1);
    EXPECT_EQ(MeasurementText(), platform::Localization::Get(Strings::Settings_Measurement_metric));
    EXPECT_EQ(Get<ProfileData>()->show_challenge_icons, 1);
    // A total of one also shows that opening the page sent nothing for this switch; the same goes
    // for the keep-me-updated count below.
    EXPECT_EQ(Requests("POST", "/api/users/show_challenge_icons"), 1);
    EXPECT_EQ(Get<ProfileData>()->keepmeup, 1);
    EXPECT_EQ(Requests("POST", "/api/users/keepmeup"), 1);
}

TEST_F(SettingsPage, GuestsAreSentToSignupAndKeepMeUpdatedStaysOff) {
    OpenSignedIn();
    Get<AccountTypeData>()->AccountType = AccountTypeData::Guest;
    // The profile says on, yet a guest must still see the switch off, so the account type wins
    // over the stored value.
    Get<ProfileData>()->keepmeup = 1;
    OpenSettings();
    EXPECT_FALSE(Switch(Settings::KeepMeUpdatedName)->isOn());
    EXPECT_EQ(Requests("POST", "/api/users/keepmeup"), 0);
    // The press would turn the switch on; for a guest it leads to Signup, and the switch goes back
    // to off without that change sending a request.
    Switch(Settings::KeepMeUpdatedName)->Press();
    Step();
    EXPECT_EQ(Current(), ScreenName::Signup);
    EXPECT_FALSE(Switch(Settings::KeepMeUpdatedName)->isOn());
    EXPECT_FALSE(Page()->_keepMeUpdatedImageON->activeSelf());
    EXPECT_EQ(Requests("POST", "/api/users/keepmeup"), 0);

    struct Case {
        std::string button;
        ScreenName guest;
        ScreenName member;
    };
    const Case cases[] = {
        {Settings::ProfileName, ScreenName::Signup, ScreenName::Profile},
        {Settings::SetGoalsName, ScreenName::Signup, ScreenName::SetGoal},
        {Settings::ChangePasswordName, ScreenName::Signup, ScreenName::ChangePassword},
        {Settings::HelpName, ScreenName::Help, ScreenName::Help},
    };
    // The table runs once per account type within one session, so the type must be read anew
    // rather than remembered from sign-in. Help is the row that leads to the same screen for both.
    for (bool guest : {true, false}) {
        Get<AccountTypeData>()->AccountType = guest ? AccountTypeData::Guest : 1;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button + (guest ? " guest" : " member"));
            // The previous tap left the page, so it is opened again for each row.
            OpenSettings();
            Tap(Page()->gameObject()->FindChild(c.button)->GetComponent<platform::Button>());
            EXPECT_EQ(Current(), guest ? c.guest : c.member);
        }
    }
    // The last pass is the member's and its last row is Help, hence this value. The account type
    // stays that of a member for the goals tap that follows.
    EXPECT_EQ(_signals.back().ScreenName, ScreenName::Help);
    OpenSettings();
    Tap(Page()->_setGoalsButton.Get());
    EXPECT_EQ(_signals.back().PreviousScreenName, ScreenName::Settings);
}

// Whatever the back end answers, the user is signed out here and lands on Login.
TEST_F(SettingsPage, SignOutEndsOnLoginWhateverTheAnswer) {
    struct Case {
        const char* name;
        loopback::Answer answer;
    };
    // Covers a good answer, an error, a refused session and a connection closed before any status,
    // all with the same expected end.
    const Case cases[] = {
        {"ok", loopback::Answer::Json("{}")},
        {"error", ErrorAnswer("500")},
        {"unauthorized", loopback::Answer::Unauthorized()},
        {"no connection", loopback::Answer::CloseBeforeStatus()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Server().Route("POST", "/api/logout", c.answer);
        OpenSignedIn();
        platform::PlayerPrefs::SetInt(Strings::SpinAnimationOncePerSession, 1);
        // These flags belong to no object that goes away with the session, so sign-out has to
        // reset them itself. They are all raised first so that one left alone shows up below.
        HomeState::HomeAnimationPlayed = HomeState::GoalSetted = true;
        HomeState::ChibiForcedPlayed = HomeState::ChibiForcedPlaying = true;
        Get<ChibiRuviData>()->gotChibies = true;
        Get<ChibiRuviData>()->messages.push_back({});
        OpenSettings();
        Tap(Page()->_logoutButton.Get());
        Settle();
        EXPECT_EQ(Current(), ScreenName::Login);
        EXPECT_FALSE(OverlayShown(Page()));
        // Exactly one request, also when the connection was closed, so a failed sign-out is not
        // sent again.
        EXPECT_EQ(Requests("POST", "/api/logout"), 1);
        EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::DoneLogin));
        EXPECT_FALSE(platform::SecureStore::Has(Strings::Token));
        EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::SpinAnimationOncePerSession));
        EXPECT_FALSE(HomeState::HomeAnimationPlayed || HomeState::GoalSetted || HomeState::ChibiForcedPlayed ||
                     HomeState::ChibiForcedPlaying);
        EXPECT_FALSE(Get<ChibiRuviData>()->gotChibies);
        EXPECT_TRUE(Get<ChibiRuviData>()->messages.empty());
        EXPECT_EQ(Get<ProfileData>()->email, "");
    }
}

// A sign-out whose answer does not come within 30 s ends locally; its late answer changes nothing.
TEST_F(SettingsPage, SignOutWithoutAnAnswerEndsOnLoginAfterThirtySeconds) {
    // Holds the logout answer back until Release, so the test decides when it arrives.
    testsupport::AnswerGate gate;
    Server().Route("POST", "/api/logout", gate.Hold(loopback::Answer::Json("{}")));
    OpenSignedIn();
    OpenSettings();
    // Frames only: the held request keeps the network busy.
    Page()->_logoutButton->Click();
    for (float t = 0; t < 0.5f; t += platform::Engine::DefaultStep) Step();
    // Waits until the server really has the request, so that the silence measured next is a
    // missing answer and not an unsent request.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return gate.Held() == 1; }));
    EXPECT_TRUE(OverlayShown(Page()));
    // With the 0.5 s above this makes about 29.5 s, just short of the limit, so the page must
    // still be waiting. The next 1.5 s bring it to about 31 s, past the limit.
    for (float t = 0; t < 29.0f; t += platform::Engine::DefaultStep) Step();
    EXPECT_EQ(Current(), ScreenName::Settings);
    for (float t = 0; t < 1.5f; t += platform::Engine::DefaultStep) Step();
    EXPECT_EQ(Current(), ScreenName::Login);
    EXPECT_FALSE(OverlayShown(Page()));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::DoneLogin));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::EmailLogin));
    EXPECT_FALSE(platform::SecureStore::Has(Strings::Token));
    // The user goes on; the old answer arrives and moves nobody.
    Navigate(ScreenName::Signup, ScreenName::Login);
    // Comparing the number of signals also catches a late move that would end on the same screen.
    const auto before = _signals.size();
    gate.Release();
    Settle();
    RunSeconds(0.5f);
    EXPECT_EQ(Current(), ScreenName::Signup);
    EXPECT_EQ(_signals.size(), before);
    // A later sign-out is followed again.
    StoreSignIn();
    OpenSettings();
    Tap(Page()->_logoutButton.Get());
    Settle();
    EXPECT_EQ(Current(), ScreenName::Login);
}

TEST_F(SettingsPage, ASignOutStartedElsewhereEndsOnLogin) {
    OpenSignedIn();
    OpenSettings();
    // Settings has been opened and left, so the landing on Login cannot depend on its being the
    // current screen or on its own button.
    Navigate(ScreenName::Home, ScreenName::Settings);
    Get<AccountHandler>()->Logout();
    Settle();
    EXPECT_EQ(Current(), ScreenName::Login);
}

TEST_F(SettingsPage, TellAFriendSharesTheAppAndShowsTheBadgeWonOnReturn) {
    Server().Route("POST", "/api/badges/share",
                   loopback::Answer::Json(R"({"badge":{"id":7,"title":"Sharer","description":"Shared","image":""}})"));
    OpenSignedIn();
    OpenSettings();
    // The headless sheet records what would be shared, which lets the subject and text be compared
    // exactly.
    auto* share = platform::Services::Headless<platform::HeadlessShareSheet>();
    ASSERT_TRUE(share);
    Tap(Page()->_tellFriendButton.Get());
    Settle();
    ASSERT_EQ(share->Requests().size(), 1u);
    EXPECT_EQ(share->Requests()[0].Subject, platform::Localization::Get(Strings::Common_ShareApp) + "!");
    EXPECT_EQ(share->Requests()[0].Text,
              platform::Localization::Get(Strings::Settings_TellAFriendMessage) + " " + Strings::WebSiteAddress());
    EXPECT_EQ(Requests("POST", "/api/badges/share"), 1);
    auto* popup = Page()->_badgeWonPopup.Get();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->ShownId(), 7);
    // The badge from the answer is taken off the list once shown, and the shared mark below is
    // cleared too, so neither is left for a later return.
    EXPECT_TRUE(Get<BadgesData>()->WonBadges.empty());
    EXPECT_FALSE(Page()->_linkShared);
}

TEST_F(SettingsPage, TwoWonBadgesShowOneAfterTheOther) {
    OpenSignedIn();
    OpenSettings();
    Badge first, second;
    first.Id = 1;
    second.Id = 2;
    // Filled directly, without the server, to have two badges waiting at the same moment.
    Get<BadgesData>()->WonBadges = {first, second};
    Page()->CheckBadges();
    RunSeconds(1.0f);
    auto* popup = Page()->_badgeWonPopup.Get();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->ShownId(), 1);
    popup->_fullscreenButton->Click();
    // Long enough for the first badge to close and the second to open in the same popup, without
    // another CheckBadges call.
    RunSeconds(1.5f);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->ShownId(), 2);
    EXPECT_TRUE(Get<BadgesData>()->WonBadges.empty());
}

class LanguageChoice : public SettingsPage {
protected:
    void OpenPopup() {
        OpenSettings();
        Tap(Page()->_languageButton.Get());
        // Adds to the half second inside Tap so that the popup has finished opening before a test
        // touches it.
        RunSeconds(0.6f);
        ASSERT_EQ(Current(), ScreenName::LanguagePopup);
    }
    static LanguagePopup* Popup() { return ScreenOf<LanguagePopup>(ScreenName::LanguagePopup); }
};

TEST_F(LanguageChoice, ATapPreviewsBackRestoresAndOkSendsTheLanguage) {
    OpenSignedIn();
    Get<ProfileData>()->email = "ana@example.com";
    OpenPopup();
    EXPECT_TRUE(Popup()->_toggles[0]->isOn());
    Popup()->_toggles[1]->Press();
    // Checked with no frame in between: the preview is applied within the press itself.
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "Spanish");
    Popup()->gameObject()->FindChild(LanguagePopup::BackName)->GetComponent<platform::Button>()->Click();
    Settle();
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "English");
    // Neither the preview nor going back reaches the server; the total of one after OK confirms it
    // for both rounds.
    EXPECT_EQ(Requests("POST", "/api/language/set_language"), 0);
    EXPECT_FALSE(Popup()->IsActive);
    // The settings screen takes touches again.
    EXPECT_TRUE(Page()->IsActive);

    OpenPopup();
    Popup()->_toggles[1]->Press();
    Popup()->_okButton->Click();
    RunSeconds(0.5f);
    Settle();
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "Spanish");
    ASSERT_EQ(Requests("POST", "/api/language/set_language"), 1);
    const std::string body = LastBody(Server(), "POST", "/api/language/set_language");
    // The toggle at index 1 is sent as 2, so the index is not the value the server gets.
    EXPECT_THAT(body, HasSubstr("\"language\":2"));
    EXPECT_THAT(body, HasSubstr("ana@example.com"));
    EXPECT_TRUE(Page()->IsActive);
    EXPECT_FALSE(Popup()->IsShown());
}

TEST_F(LanguageChoice, ThePopupGrowsFromTheLanguageButton) {
    OpenSignedIn();
    OpenSettings();
    // A negative and a fractional coordinate make sure that sign and decimals survive the trip
    // through the signal's text.
    Page()->_languageButton->transform()->SetPosition(glm::vec3(-120.0f, 340.5f, 0.0f));
    Tap(Page()->_languageButton.Get());
    ASSERT_EQ(Current(), ScreenName::LanguagePopup);
    const GoToScreenSignal& opening = _signals.back();
    // Parsed before more frames run, since a further signal could move the element that the
    // reference points to.
    const auto point = LanguagePopup::ParsePosition(opening.Text);
    ASSERT_TRUE(point.has_value());
    EXPECT_FLOAT_EQ(point->first, -120.0f);
    EXPECT_FLOAT_EQ(point->second, 340.5f);
    RunSeconds(0.6f);
    auto* panel = ScreenOf<LanguagePopup>(ScreenName::LanguagePopup)->gameObject()->FindChild(LanguagePopup::PanelName)->transform();
    // Whatever point it grew from, the panel must come to rest at its local origin, within 0.001.
    EXPECT_NEAR(glm::length(panel->localPosition()), 0.0f, 1e-3f);
}

TEST(LanguagePopupPosition, TextReadsBackAsTheTwoNumbers) {
    // Covers the four sign combinations and zero. The fractions are exact in binary, so a
    // difference would come from the text and not from rounding.
    const std::pair<float, float> points[] = {{12.5f, 30.0f}, {-12.5f, 30.0f}, {12.5f, -30.25f}, {-1.0f, -2.0f}, {0.0f, 0.0f}};
    for (const auto& [x, y] : points) {
        const std::string text = LanguagePopup::PositionText(x, y);
        SCOPED_TRACE(text);
        const auto back = LanguagePopup::ParsePosition(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_FLOAT_EQ(back->first, x);
        EXPECT_FLOAT_EQ(back->second, y);
    }
    // Refused are a lone number, also with a dash before or after it, letters, three numbers, and
    // a dash with no number behind it.
    for (const char* bad : {"", "12", "12-", "-12", "a-b", "1-2-3", "1--"}) EXPECT_FALSE(LanguagePopup::ParsePosition(bad)) << bad;
}

} // namespace
