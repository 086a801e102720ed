/*
 * Types console commands into the running demo app and compares what they report and print with
 * the state behind them: the navigation signals fired, the current screen, the views on display
 * and the coach's playback. MainBus and Coach look their objects up afresh at each call and give
 * null until the scene or root object exists, so the tests first wait with an expect command.
 * Printed lines are judged either over the whole run with Output or since the last look with
 * TakeOutput.
 */
#include "motion/CoachPlaybackScene.h"
#include "motion/ProgressionManager.h"
#include "motion/SceneController.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/base/Content.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/wiring/SignalBus.h"
#include "platform/console/TextDisplay.h"
#include "shell/screens/GoToScreenSignal.h"
#include "shell/screens/ScreenData.h"
#include "app/DemoAppFixture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class AppConsoleRoad : public DemoAppFixture {
protected:
    // TryResolve and the checks before it turn a missing scene, container or binding into null,
    // which the caller asserts on.
    static std::shared_ptr<platform::SignalBus> MainBus() {
        auto* scene = platform::SceneManager::GetSceneByName(MainScene::Name);
        return scene && scene->container() ? scene->container()->TryResolve<platform::SignalBus>() : nullptr;
    }
    static ProgressionManager* Coach() {
        auto* root = platform::GameObject::Find(CoachPlaybackScene::RootName);
        return root ? root->GetComponent<ProgressionManager>() : nullptr;
    }
};

TEST_F(AppConsoleRoad, GoShowsAScreenAsItsOwnNavigationDoes) {
    StartApp();
    EXPECT_FALSE(Run("go Rate").Ok) << "the loading scene runs; there is no main scene to navigate in yet";
    ASSERT_TRUE(Runs("expect Intro 15"));
    // Intro routes a signed-out user by itself; that navigation is not the one under test.
    ASSERT_TRUE(Runs("expect Signup 30"));
    auto bus = MainBus();
    ASSERT_NE(bus, nullptr);
    std::vector<GoToScreenSignal> fired;
    // Subscribed after Signup has appeared, so Intro's own routing is not recorded and the counts
    // below belong to the go commands alone. The handler writes to a local vector by reference, so
    // it has to be unsubscribed before the test body ends; the app is stopped later, in TearDown.
    const auto token = bus->Subscribe<GoToScreenSignal>([&](const GoToScreenSignal& signal) { fired.push_back(signal); });

    ASSERT_TRUE(Runs("go Rate Home"));
    EXPECT_TRUE(Runs("expect Rate/Feedback"));
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].ScreenName, ScreenName::Rate);
    // The optional second word of go becomes the previous screen: "go Rate Home" gives Rate with
    // Home behind it, although Home was not on display.
    EXPECT_EQ(fired[0].PreviousScreenName, ScreenName::Home);
    EXPECT_TRUE(fired[0].IsForced);
    EXPECT_FALSE(fired[0].IsPopup);
    EXPECT_EQ(ProjectContext::Container().Resolve<ScreenData>()->CurrentScreen, ScreenName::Rate);
    EXPECT_THAT(platform::TextDisplay::ShownViews(), Not(Contains("Intro")));

    // A screen not built yet is reached by its name all the same; the previous one is Intro then.
    ASSERT_TRUE(Runs("go Routine"));
    EXPECT_TRUE(Runs("expect Routine"));
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].PreviousScreenName, ScreenName::Intro);
    EXPECT_THAT(Output(), HasSubstr("[screen] Rate\n"));
    EXPECT_THAT(Output(), HasSubstr("[screen] Routine\n"));

    // Each message is matched as a prefix, so the reply may go on after it, as the unknown names
    // do with their list of screens. One word too few and one too many both get the usage text.
    const struct {
        const char* line;
        const char* message;
    } refused[] = {
        {"go", "go SCREEN [PREVIOUS]"},
        {"go Nowhere", "no screen \"Nowhere\""},
        {"go Home Nowhere", "no screen \"Nowhere\""},
        {"go Home Rate Intro", "go SCREEN [PREVIOUS]"},
        {"go TermsAndServices", "no screen \"TermsAndServices\""},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.line);
        const auto result = Run(c.line);
        EXPECT_FALSE(result.Ok);
        EXPECT_THAT(result.Message, ::testing::StartsWith(c.message));
        // A name that is no screen is answered with the screens there are.
        if (std::string(c.message).starts_with("no screen")) {
            EXPECT_THAT(result.Message, HasSubstr(" (screens: Intro, Landing, ")) << "the list of screens";
        }
    }
    EXPECT_EQ(fired.size(), 2u) << "a refused go navigates nowhere";
    EXPECT_EQ(ProjectContext::Container().Resolve<ScreenData>()->CurrentScreen, ScreenName::Routine);
    bus->Unsubscribe<GoToScreenSignal>(token);
    EXPECT_TRUE(Run("go settings home").Ok) << "screens are named ignoring case";
    EXPECT_TRUE(Runs("expect Settings 5"));
    // The screen's way back is its back button; a screen with none says so.
    EXPECT_EQ(Run("back").Message, "Settings has no way back (names lists what can be tapped)");
    EXPECT_EQ(Run("back now").Message, "extra words after back: \"now\"");
    ASSERT_TRUE(Runs("tap Profile"));
    ASSERT_TRUE(Runs("expect Profile 5"));
    EXPECT_EQ(Run("back").Message, "went back from Profile");
    EXPECT_TRUE(Runs("expect Settings 5"));
    EXPECT_THAT(Output(), HasSubstr("[screen] Profile\n"));
    // Searches from the last Profile line onwards, because Settings was already printed when it
    // was first opened; only a Settings line after Profile proves the way back.
    EXPECT_THAT(Output().substr(Output().rfind("[screen] Profile\n")), HasSubstr("[screen] Settings\n"));
}

TEST_F(AppConsoleRoad, TheCoachSceneIsOffTheDisplayUntilARoutinePlaysAndEachVoiceClipIsPrintedOnce) {
    StartApp();
    ASSERT_TRUE(Runs("expect Intro 15"));
    ProgressionManager* coach = Coach();
    ASSERT_NE(coach, nullptr);
    // Waits up to 1,200 frames for the room, so the idle checks below look at a coach that has
    // finished setting up, not one still loading.
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return coach->RoomDownloaded(); }, 60 * 20));

    // Idle behind the screens: neither its labels nor its skip button are listed or reachable.
    for (const char* view : {"InfoCC", "InfoAnchor", "SkipTour"})
        EXPECT_THAT(platform::TextDisplay::ShownViews(), Not(Contains(view)));
    EXPECT_THAT(Run("show").Output, Not(HasSubstr("SkipTour")));
    EXPECT_THAT(Run("tap SkipTour").Message, HasSubstr("no button \"SkipTour\" is shown"));

    // The routine screen starts the demo routine on it.
    std::ifstream file(platform::Content::Path("demo") / "answers" / "routine.json");
    std::stringstream answer;
    answer << file.rdbuf();
    // A file that could not be opened leaves the stream empty, so this stops the test before an
    // empty answer reaches StartProgression.
    ASSERT_FALSE(answer.str().empty());
    coach->GetComponent<SceneController>()->StartProgression(answer.str(), 0);
    RunFrames(2);
    ASSERT_TRUE(coach->SequenceRunning());
    // Its labels come on; the caption follows the player's captions control.
    EXPECT_THAT(platform::TextDisplay::ShownViews(), Contains("InfoAnchor"));

    // The coach's voice: one line per clip it starts, the same clip twice gives two lines.
    auto* voice = coach->GetComponent<platform::AudioSource>();
    auto clip = std::make_shared<platform::AudioClip>();
    clip->Name = "demo_cue";
    clip->Length = 1.0f;
    // Drops what has been written so far, so the count below sees nothing but the two plays that
    // follow.
    TakeOutput();
    voice->clip = clip;
    voice->Play();
    RunFrames(3);
    voice->Play();
    RunFrames(3);
    const std::string written = TakeOutput();
    std::size_t cues = 0;
    // Resumes one character past each match; two plays give two matches, and a display that merged
    // repeats of a clip would give one.
    for (auto at = written.find("[voice] demo_cue\n"); at != std::string::npos; at = written.find("[voice] demo_cue\n", at + 1))
        ++cues;
    EXPECT_EQ(cues, 2u) << written;
    EXPECT_THAT(written, Not(HasSubstr("(missing)")));

    // A clip that could not be had (empty, as a failed fetch leaves it) says so on its line.
    auto missing = std::make_shared<platform::AudioClip>();
    // No Length is set here, unlike the 1 s of demo_cue, and that is the difference that should
    // bring up "(missing)".
    missing->Name = "demo_absent";
    voice->clip = missing;
    voice->Play();
    RunFrames(3);
    EXPECT_THAT(TakeOutput(), HasSubstr("[voice] demo_absent (missing)\n"));

    coach->StopProgressionRoutine();
    RunFrames(2);
    EXPECT_THAT(platform::TextDisplay::ShownViews(), Not(Contains("InfoCC")));
}

TEST_F(AppConsoleRoad, ARestartIsTheSameUserStartingTheAppAgain) {
    StartApp();
    ASSERT_TRUE(Runs("expect Intro 15"));
    ASSERT_TRUE(Runs("go Rate"));
    // Saved before Restart, which ends the app and clears the process-wide state but reopens the
    // same data folder. The value must therefore survive through the folder, while the shown Rate
    // screen must not survive at all.
    platform::PlayerPrefs::SetString("RoadProbe", "kept");
    platform::PlayerPrefs::Save();

    Restart();
    EXPECT_EQ(platform::PlayerPrefs::GetString("RoadProbe"), "kept");
    EXPECT_FALSE(platform::TextDisplay::IsShown("Rate")) << "the first run's scenes are gone";
    ASSERT_TRUE(Runs("expect Intro 15"));
    EXPECT_TRUE(Runs("go Rate"));
}

} // namespace
