/*
 * Plays the routine player scene in a simulated engine and compares what it shows, sounds, stores
 * and requests with the expected result. Tests open the scene, then either enter the player and
 * tap Start themselves, to look at the stages before playback, or call StartRoutine to arrive in a
 * started routine. Settings and server answers that the start must pick up are put in place before
 * it. Time is moved on with Step, RunSeconds and RunUntil, so the durations in the tests are
 * chosen to fall just before or just after a limit in the player. Results are read from labels,
 * active flags, PlayerPrefs, recorded signals and requests.
 */
#include "PlayerFixture.h"

#include "motion/ProgressionVoice.h"
#include "platform/runtime/Engine.h"
#include "platform/services/HeadlessMusicVolume.h"
#include "platform/runtime/Screen.h"
#include "platform/services/Services.h"
#include "platform/ui/Slider.h"
#include "platform/runtime/Time.h"
#include "routine/AudioPopup.h"
#include "routine/NavigationBarRoutine.h"
#include "routine/ReviewOptions.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

class RoutinePlayback : public PlayerFixture {
protected:
    // The ding is served here because the hold countdown expects it as the last clip played. The
    // two registered screens are the ones the volume question and the first-routine review look up
    // through ScreenOf.
    void SetUp() override {
        PlayerFixture::SetUp();
        ServeClip(CloudFolders::Countdown(), "ding.mp3");
        testsupport::RegisterScreens({ScreenName::AudioPopup, ScreenName::ReviewOptions});
    }
    // Known player: no first-routine review.
    void OpenPlayed() {
        OpenPlayerScene();
        // The first-routine test skips this helper and sets 0, the count with which the review
        // comes up.
        routineData->TotalRoutines = 4;
    }
    std::string Text(const std::string& path) const { return Part<platform::Text>(path)->text(); }
    // Gives the lowest icon index, 0 to 3, whose own active flag is set, or -1 when none is. A
    // result of 2 therefore proves that icons 0 and 1 are off, but tells nothing about icon 3.
    int ShownIcon(const std::string& button) const {
        for (int i = 0; i < 4; ++i)
            if (Part(button + "/" + Routine::IconName + std::to_string(i))->activeSelf()) return i;
        return -1;
    }
    // The position is relative to the part's parent, so values of parts under different parents
    // cannot be compared with each other.
    float Y(const std::string& path) const { return Part(path)->transform()->localPosition().y; }
    // With the device's music at 0.3, taps Start and answers the volume question.
    void AnswerVolumeQuestion(bool yes) {
        // The volume is set before the scene opens, so the player finds 0.3 from its first moment
        // on.
        platform::Services::Headless<platform::HeadlessMusicVolume>()->SetState("MUSIC", 0.3f, false);
        OpenPlayed();
        EnterPlayer();
        // The ASSERT macros need a function that returns void. A failed one leaves this helper,
        // not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
        TapStart();
        auto* popup = ScreenOf<AudioPopup>(ScreenName::AudioPopup);
        ASSERT_TRUE(RunUntil([&] { return popup->IsActive; }));
        RunSeconds(0.7f);
        (yes ? popup->YesButton() : popup->NoButton())->onClick.Invoke();
        ASSERT_TRUE(RunUntil([&] { return player->routineState() == RoutineState::Routine; }));
    }
    // The coach's voice is the audio source on the manager's own object. Mute state and the list
    // of played clips are both read from it.
    platform::AudioSource* Voice() const { return Manager()->GetComponent<platform::AudioSource>(); }
};

TEST_F(RoutinePlayback, PlaybackStartsOnlyOnceTheRoutineTheTapAndTheRoomAreThere) {
    OpenPlayed();
    EnterPlayer();
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
    // The room is taken away before the tap, so the routine and the tap are there and the room is
    // the one condition left open.
    Manager()->SetRoomDownloaded(false);
    TapStart();
    ASSERT_TRUE(RunUntil([&] { return player->progressStart(); }));
    RunSeconds(2.0f);
    EXPECT_EQ(Manager()->pc(), nullptr);
    // The start request is kept while the room is missing, not dropped: two seconds later it is
    // still set and no playback object exists.
    EXPECT_TRUE(player->progressStart());
    Manager()->SetRoomDownloaded(true);
    Step();
    ASSERT_NE(Manager()->pc(), nullptr);
    // One step with the room present creates the playback and uses up the request, so the same tap
    // cannot start it twice.
    EXPECT_FALSE(player->progressStart());
    EXPECT_FALSE(routineData->Success);
}

TEST_F(RoutinePlayback, MinutesCountInGameTimeOnlyWhilePlayingAndNotWhilePaused) {
    OpenPlayed();
    ASSERT_TRUE(StartRoutine());
    // The engine sets the expected length when the poses begin; the greeting before is not counted.
    player->SetTimerProgressTargetAmount(300.0f);
    // The run is cut into steps of half a second. 61 seconds make one full minute plus about 1
    // second, and the tolerance of 0.6 on the remainder leaves room for one step more or less. The
    // target of 300 is far enough away not to be reached.
    RunSeconds(61.0f, 0.5f);
    EXPECT_EQ(routineData->CurrentMinutes, 1);
    EXPECT_NEAR(player->progressTime(), 1.0f, 0.6f);
    const float before = player->progressTime();
    Controller()->PauseProgression();
    RunSeconds(30.0f, 0.5f);
    // The exact comparison of floats is intended: a paused routine must add nothing at all, not
    // merely little.
    EXPECT_EQ(player->progressTime(), before);
    EXPECT_EQ(routineData->CurrentMinutes, 1);
    Controller()->PlayProgression();
}

TEST_F(RoutinePlayback, TheRecoveryRecordIsWrittenEveryTwoSecondsForTheRoutineThatPlays) {
    OpenPlayed();
    ASSERT_TRUE(StartRoutine());
    player->SetTimerProgressTargetAmount(300.0f);
    // This is a reference, so the values written into the slots below are what the player finds at
    // its next write. Slot 4 holds the routine's id and ends up in PoseData1, slot 0 in PoseData2
    // and slot 8 in PoseData3.
    auto& status = Controller()->currentPose();
    // A status left by another routine is no record of this one.
    routineData->RoutineId = 5001;
    status[4] = "4000";
    status[0] = "3";
    status[8] = "9;9";
    platform::PlayerPrefs::DeleteKey(Strings::PoseData1);
    // 2.5 seconds are longer than one writing period, so a write would have come due. Because the
    // key was deleted just before, its absence shows that the id 4000 did not pass for routine
    // 5001.
    RunSeconds(2.5f);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::PoseData1));

    status[4] = "5001";
    status[0] = "2";
    status[8] = "16.5;21";
    // Slightly more than one period, so a write falls inside this wait now that the ids agree.
    RunSeconds(2.1f);
    EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::PoseData1), "5001");
    EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::PoseData2), "2");
    EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::PoseData3), "16.5;21");
    const int written = platform::PlayerPrefs::GetInt(Strings::PlayedRoutineMinutes);
    // The stored number is a total in seconds, whatever the key is called: 1 minute and 4.6
    // seconds would be stored as 4 + 60 = 64.
    EXPECT_EQ(written, static_cast<int>(player->progressTime()) + 60 * routineData->CurrentMinutes);
    // Nothing between two writes.
    status[0] = "3";
    const float next = platform::Time::time();
    // Half a second is too short to reach the next write, so the old "2" must still be there. The
    // two seconds after it complete a period and bring the "3".
    RunSeconds(0.5f);
    EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::PoseData2), "2") << next;
    RunSeconds(2.0f);
    EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::PoseData2), "3");
}

TEST_F(RoutinePlayback, TheHoldCountdownNamesTheFirstAndLastSecondsAndRings) {
    // The clip set holds the ding.
    OpenPlayed();
    // Built, not started: the engine's own poses would restart the countdown.
    EnterPlayer();
    // The ding can be played once the sounds have arrived, so the countdown must not begin
    // earlier.
    ASSERT_TRUE(RunUntil([&] { return player->soundsDownloaded(); }));
    const std::string hold = Routine::InfoContainerName + "/" + Routine::HoldLabelName;
    const std::string time = Routine::InfoContainerName + "/" + Routine::TimeLabelName;
    player->TimerSet(12);
    EXPECT_EQ(Text(time), "00:12");
    // Counted before the countdown starts, so that growth of the list later on comes from the
    // countdown and not from earlier clips.
    const size_t played = Voice()->PlayedClips().size();
    player->CountDownHoldTime(5);
    std::vector<std::string> holds, times;
    for (int i = 0; i < 6; ++i) {
        // The labels are read 0.01 seconds after each full second: at 0.01, 1.01 and so on up to
        // 5.01. Reading exactly on the second would leave it to rounding which number is seen.
        Step(0.01f);
        holds.push_back(Text(hold));
        times.push_back(Text(time));
        RunSeconds(0.99f, 0.01f);
    }
    // For a hold of 5 the first second is named, 4 is left blank, then 3, 2 and 1 are named, and
    // the label is empty again at zero. The time label beside it shows every second.
    EXPECT_THAT(holds, ElementsAre("5", "", "3", "2", "1", ""));
    EXPECT_THAT(times, ElementsAre("00:05", "00:04", "00:03", "00:02", "00:01", "00:00"));
    auto* slider = Part<platform::Slider>(Routine::InfoContainerName + "/" + Routine::HoldSlider1Name);
    EXPECT_EQ(slider->value(), 0.0f);
    // This has to stop the test on failure, because back() on an empty list is undefined.
    ASSERT_GT(Voice()->PlayedClips().size(), played);
    EXPECT_EQ(Voice()->PlayedClips().back(), "ding.mp3");
    RunSeconds(1.0f);
    EXPECT_EQ(slider->maxValue(), 1.0f);
}

TEST_F(RoutinePlayback, AHalfSecondHoldCountsInHalvesAndRingsBelowZero) {
    OpenPlayed();
    EnterPlayer();
    const std::string time = Routine::InfoContainerName + "/" + Routine::TimeLabelName;
    // A hold with a half keeps its half on the label: with 2.49 seconds left it reads 2.5, and
    // with 1.49 left it reads 1.5.
    player->CountDownHoldTime(2.5f);
    Step(0.01f);
    EXPECT_EQ(Text(time), "00:02.5");
    RunSeconds(1.0f, 0.01f);
    EXPECT_EQ(Text(time), "00:01.5");
    // 3.01 seconds have now passed, about half a second more than the hold. The label must stay at
    // zero and not run into negative time.
    RunSeconds(2.0f, 0.01f);
    EXPECT_EQ(Text(time), "00:00");
}

TEST_F(RoutinePlayback, TheAudioButtonCyclesVoiceOffAllOffAndAllOn) {
    OpenPlayed();
    ASSERT_TRUE(StartRoutine());
    // Set by hand so that the last click of the cycle has a stored value to remove.
    platform::PlayerPrefs::SetInt(UserKey(Strings::PreloadSourceMuted), 1);
    const std::string audio = Routine::ControlsName + "/" + Routine::MenuName + "/" + Routine::AudioName;
    EXPECT_EQ(ShownIcon(audio), 0);
    player->OnAudioClicked();
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::AudioInstructor)), 0);
    EXPECT_EQ(ShownIcon(audio), 1);
    EXPECT_TRUE(Voice()->mute);
    player->OnAudioClicked();
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::CountDownSignals)), 0);
    EXPECT_EQ(ShownIcon(audio), 2);
    EXPECT_TRUE(Voice()->mute);
    player->OnAudioClicked();
    // Having all sound on is stored as missing keys, not as ones. Code that reads these settings
    // has to treat a missing key as on.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(UserKey(Strings::AudioInstructor)));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(UserKey(Strings::CountDownSignals)));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(UserKey(Strings::PreloadSourceMuted)));
    EXPECT_EQ(ShownIcon(audio), 0);
    EXPECT_FALSE(Voice()->mute);
}

TEST_F(RoutinePlayback, ThePreviewButtonCyclesTheThreePanelModes) {
    OpenPlayed();
    ASSERT_TRUE(StartRoutine());
    const std::string preview = Routine::ControlsName + "/" + Routine::MenuName + "/" + Routine::PreviewName;
    const std::string full = Routine::InfoContainerName + "/" + Routine::InfoFullName;
    const std::string reduced = Routine::InfoContainerName + "/" + Routine::InfoReducedName;
    // One row for each click, in click order: the icon shown, which of the two info panels is
    // active, and the heights of the pause and preview buttons.
    struct Mode {
        int icon;
        bool full, reduced;
        float pauseY, menuY;
    };
    // The smaller the panel, the lower the buttons sit. Pause goes from about -361.8 with the full
    // panel to -412 with the reduced one and -457.9 with none. The last row is the full panel,
    // which closes the cycle.
    const Mode modes[] = {{1, false, true, -412.0f, -151.6f}, {2, false, false, -457.9f, -199.7f},
                          {0, true, false, -361.8367f, -102.9269f}};
    player->EnableInfoContainer();
    for (const Mode& mode : modes) {
        player->OnPreviewClicked();
        EXPECT_EQ(ShownIcon(preview), mode.icon);
        EXPECT_EQ(Part(full)->activeSelf(), mode.full);
        EXPECT_EQ(Part(reduced)->activeSelf(), mode.reduced);
        EXPECT_FLOAT_EQ(Y(Routine::PauseName), mode.pauseY);
        EXPECT_FLOAT_EQ(Y(preview), mode.menuY);
    }
    // The full panel is the default and is kept as a missing key, so a complete cycle leaves
    // nothing stored.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(UserKey(Strings::CurrentNextHidden)));
}

TEST_F(RoutinePlayback, TheSlowDownStepCyclesAndIsKeptWhenTheSettingsAreSaved) {
    OpenPlayed();
    // Both values must be in place before the start, since the player takes over the step at that
    // point. SaveChecked stands for the user's choice to keep the settings.
    customize->SpeedFactor = 3;
    customize->SaveChecked = 1;
    ASSERT_TRUE(StartRoutine());
    EXPECT_EQ(player->slowFactor(), 3);
    const std::string slow = Routine::ControlsName + "/" + Routine::SlowDownName;
    player->SlowButtonClicked();
    // Step 3 is the last, so the next click wraps to 0. The player, the manager, the settings
    // object and the stored value must all agree on the new step.
    EXPECT_EQ(player->slowFactor(), 0);
    EXPECT_EQ(Manager()->slowFactor(), 0);
    EXPECT_EQ(customize->SpeedFactor, 0);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::SpeedFactor)), 0);
    EXPECT_EQ(ShownIcon(slow), 0);
    player->SlowButtonClicked();
    EXPECT_EQ(ShownIcon(slow), 1);
    EXPECT_EQ(Text(slow + "/" + Routine::Slow50Name), "50% slower");
}

TEST_F(RoutinePlayback, PauseFreezesTheAppHalfASecondLaterAndResumeWaitsForSilence) {
    OpenPlayed();
    ASSERT_TRUE(StartRoutine());
    player->OnPauseClicked();
    // The click shows the menu at once while time still runs; the freeze follows half a second
    // later, which the 0.6 seconds below step over.
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shows(Routine::ControlsName + "/" + Routine::MenuName));
    RunSeconds(0.6f);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(player->paused());
    // A paused player lets the device sleep as its owner has set it. A running routine keeps the
    // screen awake, as checked after the resume.
    EXPECT_EQ(platform::Screen::sleepTimeout(), platform::SleepTimeout::SystemSetting);
    // Ten seconds without a touch while paused: the controls stay.
    RunSeconds(12.0f);
    EXPECT_TRUE(Shows(Routine::PlayName));
    player->OnPlayClicked();
    // Time does not run again directly on the click, as the resume first waits for silence. The
    // bound is a little longer than the five seconds such a wait may last.
    ASSERT_TRUE(RunUntil([] { return platform::Time::timeScale() == 1.0f; }, 60 * 6));
    RunSeconds(0.5f);
    EXPECT_FALSE(player->paused());
    EXPECT_TRUE(Shows(Routine::PauseName));
    EXPECT_FALSE(Shows(Routine::ControlsName + "/" + Routine::MenuName));
    EXPECT_EQ(platform::Screen::sleepTimeout(), platform::SleepTimeout::NeverSleep);
}

TEST_F(RoutinePlayback, AResumeCancelsAPauseStillToComeSoTheRoutineIsNotLeftFrozen) {
    OpenPlayed();
    ASSERT_TRUE(StartRoutine());
    player->OnPauseClicked();
    // 0.2 seconds lie inside the half second before the freeze, so the pause is still pending when
    // play is clicked.
    RunSeconds(0.2f);
    player->OnPlayClicked();
    // Long enough for the pending pause to have fired if the resume had left it in place.
    RunSeconds(2.0f);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // Stop and end cancel it the same way.
    player->OnPauseClicked();
    player->CancelScheduledPause();
    RunSeconds(1.0f);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(RoutinePlayback, ALoopingSourceDoesNotHoldTheStartAndNoWaitOutlastsFiveSeconds) {
    OpenPlayed();
    EnterPlayer();
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
    // Both sources play the same clip of 1000 seconds, and the loop flag tells them apart. Neither
    // can end within the test, so the start has to ignore the looping one and give up waiting for
    // the other.
    auto* loop = platform::GameObject::Create("Music")->AddComponent<platform::AudioSource>();
    auto endless = std::make_shared<platform::AudioClip>();
    endless->Length = 1000.0f;
    loop->clip = endless;
    loop->loop = true;
    loop->Play();
    auto* longClip = platform::GameObject::Create("Long")->AddComponent<platform::AudioSource>();
    longClip->clip = endless;
    longClip->Play();
    TapStart();
    // After 4 seconds the limit of five is not reached and no request may have gone out. After 5.5
    // seconds it has passed, and the request must follow shortly.
    RunSeconds(4.0f);
    EXPECT_EQ(Requests("POST", "/api/routines/set_stretching_until"), 0) << "the long clip still speaks";
    RunSeconds(1.5f);
    ASSERT_TRUE(RunUntil([&] { return Requests("POST", "/api/routines/set_stretching_until") == 1; }, 60 * 2));
    // The start goes ahead beside the music and does not stop it.
    EXPECT_TRUE(loop->isPlaying());
}

TEST_F(RoutinePlayback, AForcedVolumeFollowsFocusAndIsGivenBackWithoutTouchingTheSoundSwitch) {
    auto* volume = platform::Services::Headless<platform::HeadlessMusicVolume>();
    AnswerVolumeQuestion(true);
    EXPECT_FLOAT_EQ(volume->VolumeOf("MUSIC"), 0.6f);
    EXPECT_TRUE(player->audioForced());
    auto audio = Project().Resolve<AudioHandler>();
    // While the app is in the background the user gets the old volume of 0.3 back. Gaining focus
    // raises it to 0.6 again, because the volume still counts as forced.
    platform::Engine::SetApplicationFocus(false);
    EXPECT_FLOAT_EQ(volume->VolumeOf("MUSIC"), 0.3f);
    platform::Engine::SetApplicationFocus(true);
    EXPECT_FLOAT_EQ(volume->VolumeOf("MUSIC"), 0.6f);
    // Giving the volume back also ends the forced state.
    player->RestoreForcedAudio();
    EXPECT_FLOAT_EQ(volume->VolumeOf("MUSIC"), 0.3f);
    EXPECT_FALSE(player->audioForced());
    EXPECT_TRUE(audio->IsOn) << "the app's sound choice stays";
}

TEST_F(RoutinePlayback, DecliningTheVolumeQuestionStartsTheRoutineWithTheVolumeAsItWas) {
    auto* volume = platform::Services::Headless<platform::HeadlessMusicVolume>();
    AnswerVolumeQuestion(false);
    // After a no there is nothing to give back later, so the forced flag must stay off as well.
    EXPECT_FLOAT_EQ(volume->VolumeOf("MUSIC"), 0.3f);
    EXPECT_FALSE(player->audioForced());
}

TEST_F(RoutinePlayback, TheFirstRoutineHoldsBeforeTheFirstPoseUntilTheReviewIsClosed) {
    // The scene is opened directly because OpenPlayed would set the count to 4 and so rule out the
    // review.
    OpenPlayerScene();
    routineData->TotalRoutines = 0;
    ASSERT_TRUE(StartRoutine());
    player->FirstRoutineChibiRuvi();
    // This flag is true while the review holds the routine and false again once it is closed. It
    // does not record that the review was shown at some time; the stored ReviewOptionsPopUp value
    // does that.
    EXPECT_TRUE(Manager()->FirstRoutineShown);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(UserKey(Strings::ReviewOptionsPopUp)), 1);
    ASSERT_FALSE(signals.empty());
    EXPECT_EQ(signals.back().ScreenName, ScreenName::ReviewOptions);
    // The review freezes time through the same delay as a pause, so the check comes after more
    // than half a second.
    RunSeconds(0.6f);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    ScreenOf<ReviewOptions>(ScreenName::ReviewOptions)->YesButton()->onClick.Invoke();
    EXPECT_FALSE(Manager()->FirstRoutineShown);
    EXPECT_TRUE(player->IsActive);
    ASSERT_TRUE(RunUntil([] { return platform::Time::timeScale() == 1.0f; }, 60 * 6));

    // Never again.
    signals.clear();
    // The test has not raised the count of routines in between, so a count of 0 alone must not
    // bring the review back.
    player->FirstRoutineChibiRuvi();
    EXPECT_FALSE(Manager()->FirstRoutineShown);
    EXPECT_TRUE(signals.empty());
}

TEST_F(RoutinePlayback, CaptionsShowTheCoachsCaptionAndTheBarsHideAfterTenSecondsUntouched) {
    OpenPlayed();
    ASSERT_TRUE(StartRoutine());
    // The caption belongs to the coach's scene and not to the player's own parts, so it is looked
    // up from that scene's root.
    auto* caption = platform::GameObject::Find(CoachPlaybackScene::RootName)->FindChild("Canvas/InfoCC");
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->activeSelf());
    player->OnCCClicked();
    EXPECT_TRUE(caption->activeSelf());
    EXPECT_FALSE(Shows(Routine::ControlsName + "/" + Routine::MenuName + "/" + Routine::CaptionsName + "/" +
                       Routine::CaptionsOffName));
    player->OnCCClicked();
    EXPECT_FALSE(caption->activeSelf());

    EXPECT_TRUE(Shows(Routine::PauseName)) << "the gym shows the bars at the start";
    // The checks stand on both sides of the ten-second limit: 9 seconds leave the bars visible,
    // 10.5 seconds have hidden them. The caption clicks before are direct calls and let no
    // simulated time pass.
    RunSeconds(9.0f);
    EXPECT_TRUE(Shows(Routine::PauseName));
    RunSeconds(1.5f);
    EXPECT_FALSE(Shows(Routine::PauseName));
    player->BackAfterInactivity();
    EXPECT_TRUE(Shows(Routine::PauseName));
}

TEST_F(RoutinePlayback, TheRoutineNavigationBarShowsOnlyOnThePlayer) {
    OpenPlayed();
    auto* bar = Part<NavigationBarRoutine>(NavigationBarRoutine::Name);
    ASSERT_NE(bar, nullptr);
    EnterPlayer();
    Step();
    // Alpha and raycast blocking are checked as a pair. A group that is invisible but still blocks
    // raycasts would swallow taps meant for the screen below.
    EXPECT_EQ(bar->canvasGroup()->alpha(), 1.0f);
    EXPECT_TRUE(bar->canvasGroup()->blocksRaycasts());
    GoToScreenSignal popup;
    popup.ScreenName = ScreenName::InfoPopup;
    // This flag decides the case: a popup leaves the player as the current screen, while the
    // signal for Home below replaces it.
    popup.IsPopup = true;
    Bus().Fire(popup);
    EXPECT_EQ(bar->canvasGroup()->alpha(), 1.0f) << "a popup over the player leaves the bar";
    GoToScreenSignal home;
    home.ScreenName = ScreenName::Home;
    Bus().Fire(home);
    // No step is run after the signal, so the bar has to react while the signal is being
    // delivered.
    EXPECT_EQ(bar->canvasGroup()->alpha(), 0.0f);
    EXPECT_FALSE(bar->canvasGroup()->blocksRaycasts());
}

TEST_F(RoutinePlayback, ARoutineThePlaybackCannotPlayLeadsHome) {
    OpenPlayed();
    EnterPlayer();
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
    // The answer the playback gets is the connector's last one: make it unplayable.
    Project().Resolve<RoutineHandler>()->jdata = R"({"error":"x"})";
    // The answer is replaced after Start has appeared, so loading succeeds and the failure shows
    // up when playback begins.
    TapStart();
    // Cleared after the tap, so the list compared below holds just the navigation that the failure
    // causes.
    signals.clear();
    ASSERT_TRUE(RunUntil([&] { return !Navigations().empty(); }));
    EXPECT_THAT(Navigations(), ElementsAre(ScreenName::Home));
    EXPECT_FALSE(player->inProgress());
}

} // namespace

namespace {

TEST_F(RoutinePlayback, AtATourStopTheIntroductionIsNotCountedAndTheBarsComeWhenItEnds) {
    const std::string media = BaseUrl() + "media/tours/";
    ServeClip(media, "welcome.mp3");
    ServeClip(media, "thanks.mp3");
    Server().Route("POST", "/api/tours/getTourForRoutine",
                   loopback::Answer::Json(R"({"message":"Tour stop","tour":{"id":11,"scene":{"name":"Teepee"},)"
                                          R"("statue_name":"The Big Teepee","city":"Medicine Hat","tour_name":"Prairie Giants",)"
                                          R"("pre_audio":")" + media + R"(welcome.mp3","post_audio":")" + media +
                                          R"(thanks.mp3","camera_distance":3.5,"camera_angle":15,"camera_field":45}})"));
    OpenPlayed();
    // This is the id in the served answer. The stop has to be chosen before the start, which then
    // asks for its tour.
    tours->SelectedStopId = 11;
    ASSERT_TRUE(StartRoutine());
    // The banner slides in with the welcome.
    ASSERT_TRUE(RunUntil([&] { return Part(Routine::TourBannerName)->transform()->localPosition().x < 1.0f; }));
    EXPECT_TRUE(Manager()->TourSoundsPlaying());
    // The time must be exactly zero: the introduction adds nothing to the routine, and the pause
    // button stays hidden as long as it speaks.
    EXPECT_EQ(player->progressTime(), 0.0f);
    EXPECT_FALSE(Shows(Routine::PauseName));
    ASSERT_TRUE(RunUntil([&] { return !Manager()->TourSoundsPlaying(); }));
    // One more step lets the player notice that the sounds have ended and bring the bars.
    Step();
    EXPECT_TRUE(Shows(Routine::PauseName));
    EXPECT_EQ(Text(Routine::TourBannerName + "/" + Routine::StopLabelName), "The Big Teepee");
}

} // namespace

namespace {

TEST_F(RoutinePlayback, TheTextSizeButtonEnlargesEveryTextAndBack) {
    OpenPlayed();
    EnterPlayer();
    Step();
    const std::string size = Routine::ControlsName + "/" + Routine::MenuName + "/" + Routine::TextSizeName;
    EXPECT_EQ(ShownIcon(size), 0);
    player->FontSizeButtonClicked();
    // This key is used without UserKey, unlike the audio and speed settings, so the text size is
    // shared by the users of a device.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Strings::FontSizeIncreased), 1);
    EXPECT_EQ(ScreenBase::FontSizeState, FontSizeState::Increased);
    EXPECT_EQ(ShownIcon(size), 1);
    player->FontSizeButtonClicked();
    // The default size is a missing key. The size state is static and outlives this player, so the
    // second click also leaves the default behind for other screens.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::FontSizeIncreased));
    EXPECT_EQ(ScreenBase::FontSizeState, FontSizeState::Default);
    EXPECT_EQ(ShownIcon(size), 0);
}

} // namespace

namespace {

// A tour stop the routine cannot play at falls back to the gym, where no tour introduction brings
// the controls: they show at the start as in the gym, and pause works.
struct GymFallBackCase {
    // Used as the last part of the test's name, so it must be unique and made of characters that
    // GoogleTest accepts there.
    const char* name;
    const char* tourAnswer;
};

// RoutinePlayback brings the helpers and the GoogleTest base class. The parameter interface adds
// just GetParam, so there is no second test base.
class GymFallBack : public RoutinePlayback, public ::testing::WithParamInterface<GymFallBackCase> {};

TEST_P(GymFallBack, ARoutineThatFallsBackToTheGymShowsItsControlsAtTheStart) {
    Server().Route("POST", "/api/tours/getTourForRoutine", loopback::Answer::Json(GetParam().tourAnswer));
    OpenPlayed();
    tours->SelectedStopId = 11;
    ASSERT_TRUE(StartRoutine());
    // A stop was selected, yet the background is 0: this is the fall back to the gym.
    EXPECT_EQ(customize->BcGroundId, 0);
    ASSERT_TRUE(RunUntil([&] { return player->routineState() == RoutineState::Routine; }));
    EXPECT_TRUE(Shows(Routine::PauseName));
    // Invoking the button's event and not the player's method shows that the visible button is
    // also connected.
    Part<platform::Button>(Routine::PauseName)->onClick.Invoke();
    RunSeconds(0.6f);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shows(Routine::PlayName));
    EXPECT_TRUE(Shows(Routine::ControlsName + "/" + Routine::MenuName + "/" + Routine::StopName));
}

// The first answer reports an error outright. The second is a complete tour whose scene is named
// Nowhere, so it fails later, when the stop is to be placed. Both must end in the same gym with
// working controls.
INSTANTIATE_TEST_SUITE_P(
    Player, GymFallBack,
    ::testing::Values(
        GymFallBackCase{"ATourAnswerWithErrors", R"({"errors":"no stop"})"},
        GymFallBackCase{"AStopThatCannotBePlaced",
                        R"({"message":"Tour stop","tour":{"id":11,"scene":{"name":"Nowhere"},"statue_name":"Gone",)"
                        R"("city":"Nowhere","tour_name":"Lost","pre_audio":"","post_audio":"",)"
                        R"("camera_distance":3.5,"camera_angle":15,"camera_field":45}})"}),
    [](const ::testing::TestParamInfo<GymFallBackCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

TEST_F(RoutinePlayback, TheSlowDownButtonShowsTheStepTheRoutineStartsWith) {
    OpenPlayed();
    customize->SpeedFactor = 2;
    ASSERT_TRUE(StartRoutine());
    const std::string slow = Routine::ControlsName + "/" + Routine::SlowDownName;
    // The icon index equals the step, so step 2 shows icon 2 without a click. The three texts
    // below are filled in whichever icon is visible.
    EXPECT_EQ(ShownIcon(slow), 2);
    EXPECT_EQ(Text(slow + "/" + Routine::Slow25Name), "25% slower");
    EXPECT_EQ(Text(slow + "/" + Routine::Slow50Name), "50% slower");
    EXPECT_EQ(Text(slow + "/" + Routine::Slow75Name), "75% slower");
    ASSERT_TRUE(Part<platform::Button>(slow)->Click());
    EXPECT_EQ(ShownIcon(slow), 3);
}

TEST_F(RoutinePlayback, TheControlsAnswerOnlyWhileTheScreenIsEnabled) {
    OpenPlayed();
    ASSERT_TRUE(StartRoutine());
    const std::string slow = Routine::ControlsName + "/" + Routine::SlowDownName;
    const std::vector<std::string> controls = {
        Routine::StartName, Routine::PlayName, Routine::PauseName, Routine::InactivityName, slow,
        Routine::ControlsName + "/" + Routine::MenuName + "/" + Routine::StopName,
        Routine::ControlsName + "/" + Routine::MenuName + "/" + Routine::BookmarkName,
        Routine::ControlsName + "/" + Routine::MenuName + "/" + Routine::TextSizeName,
        Routine::ControlsName + "/" + Routine::MenuName + "/" + Routine::CaptionsName,
        Routine::ControlsName + "/" + Routine::MenuName + "/" + Routine::AudioName,
        Routine::ControlsName + "/" + Routine::MenuName + "/" + Routine::PreviewName};
    // Disabling the screen must take its listener off each control, and enabling it must add
    // exactly one again. If the old ones stayed, the count would be 2.
    player->gameObject()->SetActive(false);
    for (const auto& control : controls)
        EXPECT_EQ(Part<platform::Button>(control)->onClick.listenerCount(), 0) << control;
    player->gameObject()->SetActive(true);
    for (const auto& control : controls)
        EXPECT_EQ(Part<platform::Button>(control)->onClick.listenerCount(), 1) << control;
    // One tap is one step, however often the screen was enabled.
    const int before = player->slowFactor();
    ASSERT_TRUE(Part<platform::Button>(slow)->Click());
    // A doubled listener would move two steps for one tap. The remainder covers the wrap: from 2
    // to 3, and from 3 to 0.
    EXPECT_EQ(player->slowFactor(), (before + 1) % 4);
}

} // namespace
