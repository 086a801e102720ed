/*
 * Runs the routine player inside the real main scene together with the coach scene that plays the
 * movements. SetUp puts in place what the load depends on: the back end's routes, the media
 * folders, a spoken clip, the screens and the builder of the coach scene. OpenPlayerScene then
 * loads the scene and fills the records that the player reads, after which a test enters the
 * player and runs frames until a condition holds. Outcomes are read from the player's view tree,
 * the coach scene's components and the recorded navigation signals.
 */
#pragma once
#include "shell/screens/MainSceneFixture.h"
#include "shell/ShellSceneFixture.h"

#include "backend/CustomizeRoutineData.h"
#include "backend/RoutineCategoriesData.h"
#include "backend/RoutineHandler.h"
#include "backend/ToursData.h"
#include "backend/ToursHandler.h"
#include "loopback/DemoServer.h"
#include "motion/CoachBehaviours.h"
#include "motion/CoachPlaybackScene.h"
#include "motion/CoachSceneContent.h"
#include "motion/ProgressionStaging.h"
#include "platform/assets/Addressables.h"
#include "motion/CoachScenes.h"
#include "platform/base/Content.h"
#include "platform/store/PlayerPrefs.h"
#include "routine/Routine.h"
#include "shell/services/AudioHandler.h"
#include "shell/model/CloudFolders.h"
#include "shell/screens/ErrorPopup.h"
#include "shell/model/PlatformSettings.h"
#include "support/AppScreenGroups.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>


// The main scene with the routine player, the shared popups, probes under the screens it leads
// to, and the coach scene with its playback engine, on a loopback back end that answers as the
// demo does. The first pre-routine clip is a real spoken clip; the routine's clips are not
// served, and each still counts as in.
class PlayerFixture : public shellscene::ShellSceneFixture {
protected:
    void SetUp() override {
        ShellSceneFixture::SetUp();
        // The demo's routes go in first, so a route set later for the same path, as in
        // AnswerRoutine, takes its place.
        loopback::DemoServer::LoadRoutes(Server(), platform::Content::Path("demo"));
        CloudFolders::Configure(BaseUrl() + "media/", "v1");
        std::ifstream in(APP_TEST_MP3, std::ios::binary);
        _mp3.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Needs both steps above: the folder comes from CloudFolders once configured, and the body
        // from the bytes just read.
        ServeClip(CloudFolders::Greet(), "demo_pre_intro.mp3");

        testsupport::RegisterScreens(testsupport::ShellPopupScreens);
        // These screens get a probe instead of their real component, so leaving the player can be
        // observed without running what it leads to.
        for (ScreenName name : {ScreenName::Intro, ScreenName::Home, ScreenName::RoutineOverview,
                                ScreenName::RoutineBody, ScreenName::RoutinePoses, ScreenName::AudioPopup})
            MainScene::RegisterScreen(name, [](platform::GameObject& view) { return view.AddComponent<ProbeScreen>(); });
        MainScene::RegisterScreen(ScreenName::Routine,
                                  [](platform::GameObject& view) { return view.AddComponent<Routine>(); });
        CoachBehaviours::RegisterAll();
        CoachSceneContent::RegisterAll();
        // Set before the scene is loaded, so that the load builds the coach scene as part of its
        // content.
        MainScene::SetContentBuilder([](platform::Scene&) { CoachPlaybackScene::Build(); });
    }

    // Loads the main scene and waits for the gym.
    void OpenPlayerScene(bool waitForRoom = true) {
        BuildProject(testsupport::SessionInstaller::Build(321));
        Project().Resolve<HttpData>()->Token = "token";
        MainScene::Register();
        platform::SceneManager::LoadScene(MainScene::Name);
        Step();
        player = ScreenOf<Routine>(ScreenName::Routine);
        // A failed assertion returns from this method alone, before the records below are
        // resolved.
        ASSERT_NE(player, nullptr);
        Bus().Subscribe<GoToScreenSignal>([this](const GoToScreenSignal& signal) { signals.push_back(signal); });
        routineData = Project().Resolve<RoutineData>();
        customize = Project().Resolve<CustomizeRoutineData>();
        tours = Project().Resolve<ToursData>();
        // Fills in what a user would have chosen before reaching the player. The sound name
        // matches the clip served in SetUp, without its extension.
        routineData->SelectedMinutes = 3;
        routineData->PreLoadSound = "demo_pre_intro";
        routineData->PreLoadText = "Find a quiet spot.";
        routineData->PrepText = "Stand tall.";
        routineData->PrepSound = "demo_pre_prep";
        tours->SelectedStopId = 1;
        // Pass false to get control back without waiting for the room to be downloaded.
        if (waitForRoom) {
            ASSERT_TRUE(RunUntil([&] { return Manager()->RoomDownloaded(); }));
        }
    }

    void ServeClip(const std::string& folder, const std::string& name) {
        // The folder is a full address under the base, which ends in a slash: base plus "media/v/"
        // with "a.mp3" is served at "/media/v/a.mp3". Whatever the name, the body is the same
        // recording.
        Server().Route("GET", "/" + folder.substr(BaseUrl().size()) + name, loopback::Answer::Text(_mp3, "audio/mpeg"));
    }
    void AnswerRoutine(loopback::Answer answer) { Server().Route("POST", "/api/routines/get_new", std::move(answer)); }

    // Enters the player, waits for Start and taps it; true once the routine plays.
    bool StartRoutine() {
        EnterPlayer();
        // False here means that Start never became tappable within the frame limit; false from the
        // last wait means that the routine did not begin.
        if (!RunUntil([&] { return StartShown(); })) return false;
        TapStart();
        return RunUntil([&] { return Manager()->pc() != nullptr; });
    }
    template <class T = platform::GameObject>
    T* Part(const std::string& path) const {
        // Paths are relative to the player's own view. A missing object gives null for both kinds
        // of T, so callers can test the result.
        auto* object = player->gameObject()->FindChild(path);
        if constexpr (std::is_same_v<T, platform::GameObject>)
            return object;
        else
            return object ? object->GetComponent<T>() : nullptr;
    }
    bool Shows(const std::string& path) const {
        auto* object = Part(path);
        // Asks for the whole chain of parents to be active, and counts a missing part as not
        // shown.
        return object && object->activeInHierarchy();
    }

    // Navigates to the player as the routine overview does.
    void EnterPlayer(ScreenName previous = ScreenName::RoutineOverview) {
        GoToScreenSignal signal;
        signal.ScreenName = ScreenName::Routine;
        signal.PreviousScreenName = previous;
        signal.IsForced = true;
        Bus().Fire(signal);
    }

    // The default limit is 3600 frames, a minute at 60 frames a second; the result tells whether
    // the condition came true.
    bool RunUntil(const std::function<bool()>& done, int frames = 60 * 60) {
        return platform::Engine::RunUntil(done, frames);
    }
    bool StartShown() const {
        auto* start = player->gameObject()->FindChild(Routine::StartName);
        // Being visible is not enough: the button must also accept input, since TapStart does not
        // check that itself.
        return start && start->activeInHierarchy() && start->GetComponent<platform::Button>()->IsInteractable();
    }
    void TapStart() {
        // Invokes the handler directly and looks nothing up defensively, so wait for StartShown
        // first.
        player->gameObject()->FindChild(Routine::StartName)->GetComponent<platform::Button>()->onClick.Invoke();
    }
    ProgressionManager* Manager() const {
        // Looked up by name on every call, so it works once the coach scene has been built; the
        // scene controller sits on the same root.
        return platform::GameObject::Find(CoachPlaybackScene::RootName)->GetComponent<ProgressionManager>();
    }
    SceneController* Controller() const {
        return platform::GameObject::Find(CoachPlaybackScene::RootName)->GetComponent<SceneController>();
    }
    static ErrorPopup* Error() { return Canvas()->FindChild(MainScene::ErrorPopupName)->GetComponent<ErrorPopup>(); }
    // The screens named by full-screen navigation since the player opened, in order.
    std::vector<ScreenName> Navigations() const {
        std::vector<ScreenName> names;
        for (const auto& signal : signals)
            if (!signal.IsPopup) names.push_back(signal.ScreenName);
        return names;
    }
    std::string UserKey(const std::string& key) const {
        // Uses the email in the profile record, so the key follows whichever session the installer
        // set up.
        return Strings::UserKey(key, Project().Resolve<ProfileData>()->email);
    }

    // Null until OpenPlayerScene has run, like the record pointers below; the scene owns the
    // component.
    Routine* player = nullptr;
    std::shared_ptr<RoutineData> routineData;
    std::shared_ptr<CustomizeRoutineData> customize;
    std::shared_ptr<ToursData> tours;
    std::vector<GoToScreenSignal> signals;
    std::string _mp3;
};
