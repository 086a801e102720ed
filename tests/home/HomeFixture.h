/*
 * Opens the real main scene against a loopback server and gives the home tests helpers to drive
 * the screen and read its state back. SetUp installs default answers, and a later Route call for
 * the same path replaces one of them. OpenMainScene or OpenAfterIntro must come next, because home
 * is null and no signal is recorded until then. Enter fires the signal that starts the request
 * chain, and SettleFrames carries a longer chain to its end.
 */
#pragma once
#include "shell/ShellSceneFixture.h"

#include "backend/ChallengesHandler.h"
#include "backend/ChibiRuviData.h"
#include "backend/ChibiRuviHandler.h"
#include "backend/CustomizeRoutineData.h"
#include "backend/LanguagesHandler.h"
#include "backend/RoutineCategoriesData.h"
#include "backend/RoutineHandler.h"
#include "home/Home.h"
#include "home/Wheel.h"
#include "home/WheelMath.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/screens/NavigationBar.h"
#include "shell/services/NotificationHandler.h"
#include "shell/model/PlatformSettings.h"
#include "shell/model/Strings.h"
#include "support/AppScreenGroups.h"

#include <algorithm>
#include <string>
#include <vector>

namespace homescreen {


// Also part of the preference key read by StoredMinutes, so the signed-in profile must carry this
// same address.
inline const std::string Email = "ann@example.org";

// The real main scene with the home screen on a loopback back end that answers every request of
// its chain; the user is signed in as Email. Every navigation signal is recorded.
class HomeFixture : public shellscene::ShellSceneFixture {
protected:
    void SetUp() override {
        ShellSceneFixture::SetUp();
        for (const char* path : {"/api/users/save_app_version", "/api/language/set_language", "/api/abtest",
                                 "/api/users/notification", "/api/users/update_timezone", "/api/chibi/flow",
                                 "/api/challenge/confirm_new_challenge", "/api/routines/update"})
            Server().Route("POST", path, loopback::Answer::Json(R"({"message":"OK"})"));
        Server().Route("GET", "/api/users/get_popup_date", loopback::Answer::Json(R"({"last_popup_date":"2026-01-01"})"));
        Server().Route("GET", "/api/home_screen", loopback::Answer::Json(R"({"total_routines":"7"})"));
        // No friend points and a half-reached goal: by default neither the points popup nor the
        // goal sheet interrupts the chain.
        SetFriendPoints(0);
        SetGoal(20, 0.5);
        testsupport::RegisterScreens({ScreenName::Home});
    }

    void OpenMainScene() {
        BuildProject(testsupport::SessionInstaller::Build(321));
        Project().Resolve<HttpData>()->Token = "token";
        Project().Resolve<ProfileData>()->email = Email;
        Project().Resolve<ProfileData>()->user_id = 77;
        MainScene::Register();
        platform::SceneManager::LoadScene(MainScene::Name);
        Step();
        home = ScreenOf<Home>(ScreenName::Home);
        // Subscribed after the first frame, so signals fired while the scene loads are not
        // recorded.
        Bus().Subscribe<GoToScreenSignal>([this](const GoToScreenSignal& signal) { signals.push_back(signal); });
    }
    // The scene with the intro animation already played in this session (the quick chain).
    void OpenAfterIntro() {
        // Stored before the scene opens, so the first chain already finds the animation marked as
        // played.
        platform::PlayerPrefs::SetInt(Strings::SpinAnimationOncePerSession, 1);
        OpenMainScene();
    }

    void SetFriendPoints(int total) {
        // A total of 25 gives one friend entry with amount 25, while 0 gives an empty list.
        std::string points = total > 0 ? R"([{"name":"Bo","amount":)" + std::to_string(total) + "}]" : "[]";
        Server().Route("GET", "/api/points/get_friend_popup",
                       loopback::Answer::Json(R"({"total_points":)" + std::to_string(total) + R"(,"points":)" + points + "}"));
    }
    // The goal counts as reached from 1.0 upwards; 0.5 is half of it.
    void SetGoal(int minutes, double reached) {
        Server().Route("GET", "/api/goals/get",
                       loopback::Answer::Json(R"({"goal":{"time_by_day":)" + std::to_string(minutes) +
                                              R"(,"stretch_status":2,"days_per_week":3,"set_goal":1,"current_minutes":5,"goal_reached":)" +
                                              std::to_string(reached) + "}}"));
    }

    // Enters home as the tab bar does (no previous screen), and lets every answer arrive.
    void Enter(ScreenName previous = ScreenName::Intro) {
        GoToScreenSignal signal;
        signal.ScreenName = ScreenName::Home;
        signal.PreviousScreenName = previous;
        signal.IsForced = true;
        Bus().Fire(signal);
        // The second Settle collects answers to requests that were sent during the frame between
        // the two.
        Settle();
        Step();
        Settle();
    }
    void SettleFrames(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            Settle();
            Step();
        }
    }

    NavigationBar* TabBar() const {
        return platform::GameObject::Find(NavigationBar::Name)->GetComponent<NavigationBar>();
    }
    bool TabBarUsable() const {
        auto* bar = TabBar();
        // One locked button is enough to make the whole bar count as unusable.
        return std::all_of(bar->_buttons.begin(), bar->_buttons.end(),
                           [](const auto& button) { return button->interactable(); });
    }
    // Leaves out logging and notification traffic and the configuration report, so an empty result
    // means that no chain request was sent. Server order is kept for the order checks.
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& request : Server().Requests())
            if (request.Path != "/api/log" && request.Path != "/api/notifications/get_unread_count" &&
                request.Path != "/api/users/notification" && request.Path != "/api/abtest")
                paths.push_back(request.Method + " " + request.Path);
        return paths;
    }
    // The signals naming screen, in order.
    std::vector<GoToScreenSignal> SignalsTo(ScreenName screen) const {
        std::vector<GoToScreenSignal> named;
        for (const auto& signal : signals)
            if (signal.ScreenName == screen) named.push_back(signal);
        return named;
    }
    std::string FieldText() const { return home->_minutesField->text(); }
    // Sixty minutes is a full turn of the dial and reads as 0 here.
    int DialMinutes() const { return WheelMath::ShownMinutes(home->_wheel->Angle()); }
    int StoredMinutes() const {
        // The default of -1 tells "nothing stored" apart from a stored 0.
        return platform::PlayerPrefs::GetInt(Strings::UserKey(Strings::LastSelectedMinutes, Email), -1);
    }

    Home* home = nullptr;
    // Grows for the whole test unless cleared, so counts taken from it are cumulative.
    std::vector<GoToScreenSignal> signals;
};

} // namespace homescreen
