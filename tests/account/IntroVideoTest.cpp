/*
 * Drives the intro screens a new user can meet: the video with separate music and subtitles, the
 * older video that leads to the story pages, and the carousel pages. The fixture has already
 * settled on Signup, so the tests open a screen by name, act on its buttons and sliders, and let
 * time run. Clicks take effect after a bounce and page changes after a slide, so the checks wait
 * for those times plus a small margin. Choices shared between screens, such as the sound and the
 * remote switch, are set in their data objects before the screen is opened.
 */
#include "IntroScreensFixture.h"

#include "platform/console/TextDisplay.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "shell/effects/BounceButton.h"
#include "shell/helpers/ColorHelper.h"

#include <gmock/gmock.h>

using namespace accountscene;

namespace {

// The time a bounce button needs to go down and come back. Tests wait this long and a little more
// before they check what a click led to.
constexpr float Bounce = BounceButton::PressTime + BounceButton::ReleaseTime;

class IntroVideo : public IntroScreensFixture {
protected:
    static OnBoardingVideo1* Video() { return ScreenOf<OnBoardingVideo1>(ScreenName::OnBoardingVideo1); }
    // The source never gets ready, as a video that does not load.
    static void NeverLoads(OnBoardingVideo1* video) {
        video->_videoPlayer->SetUrl(CloudFolders::MediaBaseAddress() + "Videos/missing.webm");
        video->_videoPlayer->SetPrepareSeconds(-1.0f);
        // The player was already prepared when the scene started, so the flag has to be taken back
        // as well. Otherwise the screen would count the video as ready in spite of the new source.
        video->_videoPrepared = false;
    }
    // A music track as long as the video, so every position can be reached.
    static void LongMusic(OnBoardingVideo1* video) {
        auto clip = std::make_shared<platform::AudioClip>();
        clip->Name = "music";
        clip->Length = 64.0f;
        video->_audioEn->clip = clip;
        // The range was set for the fixture's short clip. It has to grow with the new clip, or a
        // position such as 42.7 would lie beyond its end.
        video->_slider->SetMaxValue(clip->Length); // as the screen sets it from the music's length
    }
};

// The first half runs before the screen is opened: video and music are fetched and prepared from
// the scene's start, with a single request for the music. Opening the screen then has to start the
// video, the music and the subtitles together.
TEST_F(IntroVideo, MusicComesFromTheMediaStorageAndJoinsTheVideosFirstStart) {
    auto* video = Video();
    ASSERT_TRUE(video->_videoPrepared) << "prepared from the scene's start";
    ASSERT_TRUE(video->_audioEn->clip);
    EXPECT_GT(video->_audioEn->clip->Length, 0.5f);
    EXPECT_EQ(Server().RequestsTo("GET", "/media/" + OnboardingMedia::IntroMusic).size(), 1u);
    EXPECT_FLOAT_EQ(video->_slider->maxValue(), video->_audioEn->clip->Length) << "the bar runs over the music";
    EXPECT_EQ(video->_videoPlayer->url(), BaseUrl() + "media/" + OnboardingMedia::IntroVideo);

    Open(ScreenName::OnBoardingVideo1);
    EXPECT_TRUE(video->_videoPlayer->isPlaying());
    EXPECT_TRUE(video->_audioEn->isPlaying());
    EXPECT_TRUE(video->_subtitleController->_playableDirector->isPlaying());
    EXPECT_TRUE(video->_regularPlay);
    EXPECT_TRUE(Sent("ob_video1_play"));
    // The device must not go to sleep while the video plays without any touches.
    EXPECT_EQ(platform::Screen::sleepTimeout(), platform::SleepTimeout::NeverSleep);
}

// Setting the slider's value acts as the drag. Mute, both positions and the subtitle are checked
// before the next Step, so they have to change within that same call.
TEST_F(IntroVideo, ScrubMovesVideoMusicAndSubtitlesTogether) {
    auto* video = Video();
    LongMusic(video);
    Open(ScreenName::OnBoardingVideo1);
    RunSeconds(2.0f);
    video->_slider->SetValue(42.7f); // the user's drag
    EXPECT_TRUE(video->_audioEn->mute) << "quiet while scrubbing";
    EXPECT_NEAR(video->_audioEn->time(), 42.7f, 1e-3f);
    EXPECT_NEAR(video->_videoPlayer->time(), 42.7, 1e-3);
    EXPECT_EQ(video->_subtitleController->Shown(), platform::Localization::Get("OnBoardingVideo1/Subtitle3"));
    Step();
    // The timer drops the fraction, so 42.7 seconds read as 0:42 and not 0:43.
    EXPECT_EQ(video->_timer->text(), "0:42");
    EXPECT_FLOAT_EQ(video->_slider->value(), 42.7f) << "the bar is not moved back while scrubbing";
    // Scrubbing counts as over once ScrubSeconds pass without another move. Only then does the
    // sound return.
    RunSeconds(OnBoardingVideo1::ScrubSeconds + 0.05f);
    EXPECT_FALSE(video->_audioEn->mute) << "the user's sound choice is back";
    EXPECT_TRUE(video->_videoPlayer->isPlaying());
    EXPECT_TRUE(video->_audioEn->isPlaying());
    // Video and music run as two separate players, so they only have to agree to within a tenth of
    // a second.
    EXPECT_NEAR(video->_audioEn->time(), video->_videoPlayer->time(), 0.1);
}

// Seconds are cut, not rounded: 59.9 stays 0:59. 65.4 is one minute and five seconds, padded to
// 1:05, while minutes are not padded, as 10:00 shows. A negative time reads as 0:00.
TEST_F(IntroVideo, TimerReadsMinutesAndTwoDigitSeconds) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{0.0f, "0:00"}, {9.99f, "0:09"}, {10.0f, "0:10"}, {59.9f, "0:59"},
                 {60.0f, "1:00"}, {65.4f, "1:05"}, {600.0f, "10:00"}, {-1.0f, "0:00"}};
    for (const auto& c : cases) EXPECT_EQ(OnBoardingVideo1::TimerText(c.seconds), c.text) << c.seconds;
}

// The second visit proves that the wait and the skip mark start afresh with each showing. If
// either were left over, the checks just before the limit would fail on the second round.
TEST_F(IntroVideo, VideoNotReadySevenSecondsAfterEachShowingGoesToSignup) {
    auto* video = Video();
    NeverLoads(video);
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        // Navigate is used instead of Open because Open lets the show animation run, and that time
        // would already count towards the limit.
        Navigate(ScreenName::OnBoardingVideo1);
        RunSeconds(OnBoardingVideo1::LoadSeconds - 0.1f, 0.02f);
        EXPECT_EQ(Current(), ScreenName::OnBoardingVideo1);
        EXPECT_FALSE(video->_skipCalled);
        RunSeconds(0.2f, 0.02f);
        EXPECT_TRUE(video->_skipCalled);
        // The failure is also noted in the shared onboarding data, where it outlasts this screen.
        EXPECT_TRUE(Get<OnBoardingData>()->VideoNotLoaded);
        RunSeconds(Bounce + 0.1f);
        EXPECT_EQ(Current(), ScreenName::Signup);
    }
    const auto events = Events();
    // One event for each visit; a third would mean that the skip had run twice in one showing.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ob_video1_did_not_load"), 2);
}

TEST_F(IntroVideo, ControlsHideAfterFiveQuietSecondsAndATapBringsThemBack) {
    auto* video = Video();
    Open(ScreenName::OnBoardingVideo1);
    EXPECT_TRUE(video->_videoControls->activeSelf());
    EXPECT_TRUE(video->_loginButton->gameObject()->activeSelf());
    // Each device kind has its own login button, and the other one must stay hidden whenever the
    // controls appear.
    EXPECT_FALSE(video->_loginButtonTablet->gameObject()->activeSelf()) << "a phone";
    RunSeconds(OnBoardingVideo1::ControlsSeconds + 0.1f);
    EXPECT_FALSE(video->_videoControls->activeSelf());
    EXPECT_FALSE(video->_loginButton->gameObject()->activeSelf());
    ASSERT_TRUE(Tap(video->_inactiveButton.Get()));
    EXPECT_TRUE(video->_videoControls->activeSelf());
    EXPECT_TRUE(video->_loginButton->gameObject()->activeSelf());
    // The tap starts the quiet time over. Half a second before it ends the controls must still be
    // there, so the next tap meets shown controls and hides them.
    RunSeconds(OnBoardingVideo1::ControlsSeconds - 0.5f);
    EXPECT_TRUE(video->_videoControls->activeSelf());
    ASSERT_TRUE(Tap(video->_inactiveButton.Get())) << "a tap on shown controls hides them";
    EXPECT_FALSE(video->_videoControls->activeSelf());
}

TEST_F(IntroVideo, LobbysMutedChoicePlaysTheMusicMutedUntilTheSoundToggle) {
    auto* video = Video();
    // The choice is made before the screen opens, since the screen takes it over when it is shown.
    Get<OnBoardingData>()->Mute = true;
    Open(ScreenName::OnBoardingVideo1);
    EXPECT_TRUE(video->_audioEn->mute);
    // The pictures show the present state: _muteSprite while the sound is off, _unmuteSprite while
    // it is on.
    EXPECT_TRUE(video->_muteSprite->activeSelf());
    EXPECT_FALSE(video->_unmuteSprite->activeSelf());
    ASSERT_TRUE(Tap(video->_muteButton.Get()));
    RunSeconds(Bounce + 0.05f);
    // The toggle writes the choice back to the shared data as well as to the player, so the two
    // cannot drift apart.
    EXPECT_FALSE(Get<OnBoardingData>()->Mute);
    EXPECT_FALSE(video->_audioEn->mute);
    EXPECT_TRUE(video->_unmuteSprite->activeSelf());
    // The pictures read as the states they show.
    Step();
    const std::string shown = platform::TextDisplay::RenderView("OnBoardingVideo1").value_or("");
    EXPECT_THAT(shown, testing::HasSubstr("<UnmuteImage: sound_on>"));
    // The picture of the other state is hidden and must not turn up in the text at all.
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr("sound_off")));
    EXPECT_THAT(shown, testing::HasSubstr("<PauseImage: playing>"));
}

// Whichever way the user leaves, the same things have to hold afterwards: the target screen is
// open, the matching event is sent, video and music are stopped, and the device may sleep again.
// Each case has its own event name, so events left from earlier rounds cannot make a later check
// pass.
TEST_F(IntroVideo, SkipEndAndLoginLeaveTheVideo) {
    const struct {
        const char* name;
        ScreenName target;
        const char* event;
    } cases[] = {{"skip", ScreenName::Signup, "ob_video1_skip_click"},
                 {"end", ScreenName::Signup, "ob_video1_watched"},
                 {"login", ScreenName::Login, "ob_video1_login_click"}};
    auto* video = Video();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(ScreenName::OnBoardingVideo1);
        RunSeconds(1.0f);
        // The name is a plain character pointer, and comparing it with == would compare addresses.
        // Wrapping it in a string compares the text.
        if (std::string(c.name) == "skip") {
            ASSERT_TRUE(Tap(video->_skipButton.Get()));
        } else if (std::string(c.name) == "login") {
            ASSERT_TRUE(Tap(video->_loginButton.Get()));
            // This is checked before the bounce has ended: login stops the video with the click,
            // not with the change of screen.
            EXPECT_FALSE(video->_videoPlayer->isPlaying()) << "stops at once";
        } else {
            // A second or more has already played, so running the full length is certain to pass
            // the end.
            RunSeconds(static_cast<float>(video->_videoPlayer->length()));
        }
        RunSeconds(Bounce + 0.1f);
        EXPECT_EQ(Current(), c.target);
        EXPECT_TRUE(Sent(c.event));
        EXPECT_FALSE(video->_videoPlayer->isPlaying());
        EXPECT_FALSE(video->_audioEn->isPlaying());
        EXPECT_EQ(platform::Screen::sleepTimeout(), platform::SleepTimeout::SystemSetting);
        if (c.target == ScreenName::Signup && std::string(c.event) == "ob_video1_watched") {
            // Only the watched case is checked for the position, because only there has the video
            // reached its end.
            EXPECT_EQ(video->_videoPlayer->time(), 0.0) << "a watched video starts over next time";
        }
    }
}

TEST_F(IntroVideo, TabletShowsOnlyItsLoginButtonAndTheReducedLayout) {
    // The diagonal is 2560 pixels, which at 264 dots per inch is about 9.7 inches, a tablet's
    // size. It has to be set before the screen opens, because the layout and the login button are
    // chosen for it.
    platform::Screen::SetResolution(1536, 2048);
    platform::Screen::SetDpi(264.0f);
    auto* video = Video();
    Open(ScreenName::OnBoardingVideo1);
    EXPECT_TRUE(video->_loginButtonTablet->gameObject()->activeSelf());
    EXPECT_FALSE(video->_loginButton->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(video->_videoControls->transform()->localScale().x, 0.7f);
    EXPECT_FLOAT_EQ(video->_videoControls->transform()->localPosition().y, -375.0f);
    EXPECT_FLOAT_EQ(video->_videoControls->GetComponent<platform::HorizontalLayoutGroup>()->spacing(), 75.0f);
    EXPECT_FLOAT_EQ(video->_subtitleController->transform()->localScale().x, 0.83f);
    EXPECT_FLOAT_EQ(video->_subtitleBacground->transform()->localPosition().y, 430.0f);
    // After the controls hid, a tap brings back the tablet's button only.
    RunSeconds(OnBoardingVideo1::ControlsSeconds + 0.1f);
    ASSERT_TRUE(Tap(video->_inactiveButton.Get()));
    EXPECT_TRUE(video->_loginButtonTablet->gameObject()->activeSelf());
    EXPECT_FALSE(video->_loginButton->gameObject()->activeSelf());
    ASSERT_TRUE(Tap(video->_loginButtonTablet.Get()));
    RunSeconds(Bounce + 0.1f);
    EXPECT_EQ(Current(), ScreenName::Login);
}

class OlderVideo : public IntroScreensFixture {
protected:
    static OnBoarding* Older() { return ScreenOf<OnBoarding>(ScreenName::OnBoarding); }
};

// The switch picks the story pages: off leads to OnBoardingPart1, on to OnBoardingPart1VersionB.
TEST_F(OlderVideo, LeadsToTheStoryPagesChosenByTheRemoteSwitch) {
    const struct {
        bool order;
        ScreenName pages;
    } cases[] = {{false, ScreenName::OnBoardingPart1}, {true, ScreenName::OnBoardingPart1VersionB}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        Get<ABTestingData>()->Ob_screen_order = c.order;
        Open(ScreenName::OnBoarding);
        auto* older = Older();
        EXPECT_TRUE(older->_videoPlayer->isPlaying());
        // This slider counts frames of the video, unlike the newer screen's, which counts seconds
        // of the music.
        EXPECT_FLOAT_EQ(older->_slider->maxValue(), static_cast<float>(older->_videoPlayer->frameCount()));
        ASSERT_TRUE(Tap(older->_nextButton.Get()));
        RunSeconds(0.5f);
        EXPECT_EQ(Current(), c.pages);
        EXPECT_FALSE(older->_videoPlayer->isPlaying());
    }
    // Played to its end, it goes on by itself.
    Open(ScreenName::OnBoarding);
    // The switch is still on from the last case, so the end of the video leads to version B.
    RunSeconds(static_cast<float>(Older()->_videoPlayer->length()) + 1.0f);
    EXPECT_EQ(Current(), ScreenName::OnBoardingPart1VersionB);
}

// The failing source is set up by hand because the helper above takes the other screen's type. The
// checks fall at 6.9 and 7.2 seconds, on both sides of the limit.
TEST_F(OlderVideo, NotReadyInSevenSecondsGoesStraightToTheStoryPages) {
    auto* older = Older();
    older->_videoPlayer->SetUrl(CloudFolders::MediaBaseAddress() + "Videos/missing.webm");
    older->_videoPlayer->SetPrepareSeconds(-1.0f);
    older->_videoPrepared = false;
    Navigate(ScreenName::OnBoarding);
    RunSeconds(7.0f - 0.1f, 0.02f);
    EXPECT_EQ(Current(), ScreenName::OnBoarding);
    RunSeconds(0.3f, 0.02f);
    EXPECT_EQ(Current(), ScreenName::OnBoardingPart1);
}

TEST_F(OlderVideo, ScrubSetsTheFrameAndPlaysOn) {
    Open(ScreenName::OnBoarding);
    auto* older = Older();
    // The value is taken as a frame number, so 300 on the bar is frame 300 of the video. The scrub
    // mark clears after half a second, and play goes on from there, not from the old position.
    older->_slider->SetValue(300.0f);
    EXPECT_EQ(older->_videoPlayer->frame(), 300);
    EXPECT_TRUE(older->_clickDetected);
    RunSeconds(0.5f + 0.05f);
    EXPECT_FALSE(older->_clickDetected);
    EXPECT_TRUE(older->_videoPlayer->isPlaying());
    EXPECT_GT(older->_videoPlayer->frame(), 300);
}

class IntroCarousel : public IntroScreensFixture {};

// Continuing without an option only shows the error. Choosing one hides it, colours the button,
// and lets the next click slide the content out before Signup opens.
TEST_F(IntroCarousel, FirstPageWantsAnOptionBeforeSignup) {
    Open(ScreenName::OnBoardingNew);
    auto* page = ScreenOf<OnBoardingNew>(ScreenName::OnBoardingNew);
    EXPECT_FALSE(page->ContentInLeftView());
    EXPECT_TRUE(Sent("ob_sceen0"));
    ASSERT_TRUE(Tap(page->_continueButton.Get()));
    RunSeconds(Bounce + 0.1f);
    EXPECT_TRUE(page->_errorLabel->gameObject()->activeSelf());
    EXPECT_EQ(Current(), ScreenName::OnBoardingNew);

    ASSERT_TRUE(Tap(page->_toggles[1].Get()));
    EXPECT_FALSE(page->_errorLabel->gameObject()->activeSelf());
    EXPECT_EQ(page->_continueButtonBcg->color(), ColorHelper::RedColor1);
    ASSERT_TRUE(Tap(page->_continueButton.Get()));
    RunSeconds(Bounce + 0.1f);
    EXPECT_TRUE(page->ContentInLeftView()) << "the content leaves to the left";
    RunSeconds(OnBoardingCarouselPage::SlideSeconds + 0.1f);
    EXPECT_EQ(Current(), ScreenName::Signup);
}

TEST_F(IntroCarousel, MiddlePageEntersFromTheSideItIsReachedFrom) {
    // The previous screen's name tells the page which side to come in from: not from the left
    // after the first page, from the left after the last one.
    Open(ScreenName::OnBoardingNew1, ScreenName::OnBoardingNew);
    auto* middle = ScreenOf<OnBoardingNew1>(ScreenName::OnBoardingNew1);
    EXPECT_FALSE(middle->ContentInLeftView());
    ASSERT_TRUE(Tap(middle->_nextButton.Get()));
    RunSeconds(OnBoardingCarouselPage::SlideSeconds + 0.1f);
    ASSERT_EQ(Current(), ScreenName::OnBoardingNew2);
    // The page was opened by a click and not by Open, so its show animation has to run out here
    // before it takes a tap.
    RunSeconds(OpenSeconds);
    auto* last = ScreenOf<OnBoardingNew2>(ScreenName::OnBoardingNew2);
    ASSERT_TRUE(Tap(last->_previousButton.Get()));
    RunSeconds(OnBoardingCarouselPage::SlideSeconds + 0.1f);
    ASSERT_EQ(Current(), ScreenName::OnBoardingNew1);
    EXPECT_TRUE(middle->ContentInLeftView()) << "back from the last page enters on the left";
    RunSeconds(OpenSeconds);
    ASSERT_TRUE(Tap(middle->_previousButton.Get()));
    RunSeconds(OnBoardingCarouselPage::SlideSeconds + 0.1f);
    EXPECT_EQ(Current(), ScreenName::OnBoardingNew);
    ASSERT_FALSE(_signals.empty());
    // The page that opens is told where the user came from; the side it enters from depends on
    // this name.
    EXPECT_EQ(_signals.back().PreviousScreenName, ScreenName::OnBoardingNew1);
}

} // namespace
