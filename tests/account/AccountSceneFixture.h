/*
 * Runs the main scene inside gtest against a loopback server and lets a test steer it by signals,
 * taps and game time. SetUp gives the start-up requests canned answers, then OpenMainScene
 * registers the screens, builds the project container, loads the scene and starts recording
 * navigation into _signals. From there a test moves time on with RunSeconds or Settle, and reads
 * the outcome from Current, from the recorded signals or from the error popup. Screens must be
 * registered before the scene loads, so a derived fixture adds its own in RegisterLaterScreens.
 * The helpers that read the container, the bus or the canvas need the project or scene to exist
 * first.
 */
#pragma once
#include "account/Intro.h"
#include "account/LanguageSelection.h"
#include "account/LengthOfTime.h"
#include "account/Login.h"
#include "account/OnBoardingData.h"
#include "account/SignInWithEmail.h"
#include "account/Signup.h"
#include "account/Signup1.h"
#include "account/SignupConfirmation.h"
#include "account/StretchingStyle.h"
#include "account/VersionPopup.h"
#include "backend/ABTestingData.h"
#include "backend/AccountHandler.h"
#include "backend/AccountTypeData.h"
#include "backend/BadgesData.h"
#include "backend/ChallengeData.h"
#include "backend/ChallengesHandler.h"
#include "backend/ChibiRuviData.h"
#include "backend/ChibiRuviHandler.h"
#include "backend/CustomizeRoutineData.h"
#include "backend/GoalData.h"
#include "backend/GoalHandler.h"
#include "backend/HttpData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/LanguagesHandler.h"
#include "backend/MiscHandler.h"
#include "backend/NotificationData.h"
#include "backend/ProfileData.h"
#include "backend/ProfileHandler.h"
#include "backend/RoutineCategoriesData.h"
#include "backend/RoutineData.h"
#include "backend/RoutineHandler.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/net/HttpClient.h"
#include "platform/wiring/Installer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/store/SecureStore.h"
#include "platform/wiring/SignalBus.h"
#include "shell/screens/ErrorPopup.h"
#include "shell/services/LocalNotificationScheduler.h"
#include "shell/screens/MainScene.h"
#include "shell/services/NotificationHandler.h"
#include "shell/model/PlatformSettings.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ScreenBase.h"
#include "shell/screens/ScreenData.h"
#include "shell/screens/ScreenHooks.h"
#include "shell/model/Strings.h"
#include "support/SceneFixture.h"
#include "support/SessionInstaller.h"
#include "support/ProcessState.h"
#include "support/PumpUntil.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace accountscene {

using testsupport::RecordedAnalytics;

// A screen built elsewhere (home, routine, popups): it only records that it was named.
class ProbeScreen : public ScreenBase {
public:
    // The base class is handed the signal whatever screen it names, and only a signal that names
    // this very screen is kept. A screen named twice is therefore recorded twice, in order of
    // arrival.
    void Show(const GoToScreenSignal& signal) override {
        ScreenBase::Show(signal);
        if (signal.ScreenName == ThisScreenName()) Named.push_back(signal);
    }
    std::vector<GoToScreenSignal> Named;
};

// Used both for the project's installer and for the current version the server reports, so the two
// agree. A test of the version popup has to route a different VersionAnswer rather than change
// this number.
constexpr int Build = 100;

// The real main scene with the entry, sign-in and onboarding screens on a loopback back end that
// answers every start-up request; the screens they lead to are probes.
class AccountSceneFixture : public testsupport::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // A test may call TearDown and SetUp again on the same fixture object, as the
        // questionnaire's goal test does, so records of the earlier round have to be emptied here.
        _signals.clear();
        _analytics->Events.clear();
        for (const char* path : {"/api/abtest", "/api/users/setUserDevice", "/api/users/update_firebase_token",
                                 "/api/merge_email", "/api/language/set_language", "/api/users/routine_notification"})
            Server().Route("POST", path, loopback::Answer::Json("{}"));
        // The minimum of 1 lies below Build and the current version equals it, so the default
        // answer asks for no update.
        Server().Route("GET", "/api/get_version", VersionAnswer(1, Build));
        Server().Route("GET", "/api/points/get_friend_popup", loopback::Answer::Json(R"({"total_points":0,"points":[]})"));
        // Names the same user id, 1003, and the same default address as StoreSignIn, so that a
        // restored sign-in and the profile fetched for it agree. A test that stores another
        // address still gets this one from the server unless it routes its own ProfileAnswer.
        Server().Route("GET", "/api/users/getmyprofile", ProfileAnswer("ana@example.com"));
        Server().Route("POST", "/api/users/update_timezone", loopback::Answer::Json(R"({"onboardingscreen_seen":true})"));
        Server().Route("POST", "/api/chibi/flow", loopback::Answer::Json(R"({"messages":[]})"));
        Server().Route("GET", "/api/pre_routine_audio", loopback::Answer::Json(R"({"audio":"pre.mp3","text":"Hi"})"));
        Server().Route("GET", "/api/users/get_popup_date", loopback::Answer::Json(R"({"last_popup_date":"2026-01-01"})"));
        AnswerUnreadCount();
        // The two sign-in routes differ in token, user id and account type, so a test can tell
        // from the stored token alone which way the user came in.
        Server().Route("POST", "/api/guest_login", SignInAnswer("guest-token", 1001, "guest@example.com", 3));
        Server().Route("POST", "/api/login", SignInAnswer("mail-token", 1002, "ana@example.com", 1));
        Server().Route("GET", "/api/vailidate_email", loopback::Answer::Json(R"({"result":{"valid":true,"suggestion":""}})"));
    }
    static loopback::Answer VersionAnswer(int minimum, int current) {
        return loopback::Answer::Json("{\"minimum_version\":" + std::to_string(minimum) +
                                      ",\"current_version\":" + std::to_string(current) + "}");
    }
    static std::string User(int id, const std::string& email, int accountType) {
        // The JSON is put together by hand and the address goes in unescaped, so it must hold no
        // quote or backslash. The id and the account type are written as bare numbers, the rest as
        // strings.
        return "{\"user_id\":" + std::to_string(id) + ",\"email\":\"" + email +
               "\",\"firstname\":\"A\",\"lastname\":\"B\",\"birthdate\":\"1990-06-15\",\"account_type\":" +
               std::to_string(accountType) + "}";
    }
    static loopback::Answer ProfileAnswer(const std::string& email) {
        return loopback::Answer::Json("{\"user\":" + User(1003, email, 1) + "}");
    }
    static loopback::Answer SignInAnswer(const std::string& token, int id, const std::string& email, int accountType) {
        return loopback::Answer::Json("{\"message\":\"ok\",\"token\":\"" + token + "\",\"user\":" +
                                      User(id, email, accountType) + "}");
    }
    static loopback::Answer ErrorAnswer(const std::string& code, const std::string& message = "Refused") {
        // Goes through the same Answer::Json as the successful answers, so what marks a refusal is
        // the "error" field in its body.
        return loopback::Answer::Json("{\"error\":\"" + code + "\",\"message\":\"" + message + "\"}");
    }

    // A sign-in stored by an earlier run of the app.
    static void StoreSignIn(const std::string& email = "ana@example.com") {
        // Call this before the scene opens, since Intro restores the sign-in from these values.
        // The flag, address and user id go to PlayerPrefs, but the token belongs in SecureStore;
        // with either half left out the stored sign-in is incomplete.
        platform::PlayerPrefs::SetString(Strings::DoneLogin, "yes");
        platform::PlayerPrefs::SetString(Strings::EmailLogin, email);
        platform::PlayerPrefs::SetInt(Strings::UserId, 1003);
        platform::SecureStore::Set(Strings::Token, "stored-token");
    }

    // Loads the main scene; its first frame shows Intro.
    void OpenMainScene() {
        testsupport::RegisterScreens(testsupport::ShellPopupScreens);
        testsupport::RegisterScreens({ScreenName::Intro, ScreenName::VersionPopup, ScreenName::Login, ScreenName::Signup,
                                      ScreenName::SignInWithEmail, ScreenName::Signup1, ScreenName::SignupConfirmation,
                                      ScreenName::LanguageSelection, ScreenName::StretchingStyle,
                                      ScreenName::LengthOfTime});
        for (ScreenName probe : {ScreenName::Home, ScreenName::Routine, ScreenName::FriendPoints,
                                 ScreenName::ForgotPassword})
            Register<ProbeScreen>(probe);
        // Comes after the probes and before the load: a derived fixture can then register a real
        // screen under a name that a probe already holds, and the scene still finds it when it is
        // built.
        RegisterLaterScreens();
        // A test that called BuildProject itself, to prepare something in the container, reaches
        // this as a second call.
        BuildProject();
        LoadMainScene();
        // Recording starts before the first Step, so what Intro asks for in its first frame is
        // already in _signals.
        RecordNavigation(_signals);
        Step();
    }
    // Screens a derived fixture builds in place of the probes above.
    virtual void RegisterLaterScreens() {}
    // The project container alone, for tests that set something up before the scene opens.
    void BuildProject() { SceneFixture::BuildProject(testsupport::SessionInstaller::Build(Build)); }
    template <class T>
    static void Register(ScreenName name) {
        // Nothing is created here. The lambda adds T to the view it is handed when the scene asks
        // for that screen, so T must be a component type of the kind the scene expects.
        MainScene::RegisterScreen(name, [](platform::GameObject& view) { return view.AddComponent<T>(); });
    }

    // Game time passes; every answer on its way arrives first.
    static void RunSeconds(float seconds, float dt = platform::Engine::DefaultStep) {
        // Part of a step counts as a whole one, so 2.5 steps become 3 frames. The small
        // subtraction keeps rounding noise from adding a frame: a quotient of 3.0000002 gives 3,
        // not 4. Zero seconds runs no frame.
        const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-3f));
        for (int i = 0; i < frames; ++i) {
            testsupport::PumpUntilIdle();
            platform::Engine::Step(dt);
        }
    }
    static void Settle() {
        // Pumping and stepping alternate because a frame that handles an answer may send the next
        // request. Unlike RunSeconds, this fails the test when the traffic does not come to rest.
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(testsupport::PumpUntilIdle());
            Step();
        }
    }
    static ScreenName Current() { return Get<ScreenData>()->CurrentScreen; }
    static void Navigate(ScreenName name, ScreenName previous = ScreenName::Intro, const std::string& text = "") {
        // Fires the signal straight on the bus, without any button, and steps one frame so that
        // the scene can act on it. Longer transitions need RunSeconds afterwards.
        GoToScreenSignal signal;
        signal.ScreenName = name;
        signal.PreviousScreenName = previous;
        signal.Text = text;
        signal.IsForced = true;
        Bus().Fire(signal);
        Step();
    }
    // Usable only once the main scene is loaded, since the popup is looked up on its canvas.
    static ErrorPopup* Error() { return Canvas()->FindChild(MainScene::ErrorPopupName)->GetComponent<ErrorPopup>(); }
    // A back-end refusal in the older error design: "Whoops" with a close button, or "Verification"
    // with the resend button for an unconfirmed address; the message, translated when it is a key.
    static void ExpectRefusalPopup(const std::string& message, bool resend = false) {
        ErrorPopup* popup = Error();
        // A fatal check, as the labels below mean nothing while the popup is down. It leaves only
        // this helper; the calling test goes on, marked as failed.
        ASSERT_TRUE(popup->IsUp());
        EXPECT_FALSE(popup->IsNewDesign());
        EXPECT_TRUE(popup->OldDesign()->activeSelf());
        EXPECT_FALSE(popup->NewDesign()->activeSelf());
        EXPECT_EQ(popup->HeaderLabel()->text(),
                  platform::Localization::Get(resend ? "Common/Verification" : "Common/Whoops"));
        // A slash is what marks a translation key: "Common/Whoops" would be looked up, while
        // "Refused" is compared as it stands. A plain message that contains a slash would be taken
        // for a key.
        const bool key = message.find('/') != std::string::npos;
        EXPECT_EQ(popup->MessageLabel()->text(), key ? platform::Localization::Get(message) : message);
        EXPECT_EQ(popup->ResendButton()->gameObject()->activeSelf(), resend);
        EXPECT_EQ(popup->CloseButton()->gameObject()->activeSelf(), !resend);
    }
    // Full-screen navigations and popups asked for, in order.
    std::vector<ScreenName> Targets() const {
        std::vector<ScreenName> names;
        for (const auto& signal : _signals) names.push_back(signal.ScreenName);
        return names;
    }
    bool Named(ScreenName name) const {
        // Looks through the whole record, so it stays true after the user has moved on; Current
        // tells which screen is up now.
        for (const auto& signal : _signals)
            if (signal.ScreenName == name) return true;
        return false;
    }
    std::optional<GoToScreenSignal> LastSheet() const {
        // Searched from the back, so the newest sheet wins. The signal is returned as a copy and
        // stays valid when _signals grows or is cleared.
        for (auto it = _signals.rbegin(); it != _signals.rend(); ++it)
            if (it->ScreenName == ScreenName::Sheet) return *it;
        return std::nullopt;
    }
    std::vector<GoToScreenSignal> _signals;
};

} // namespace accountscene
