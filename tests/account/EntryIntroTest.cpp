/*
 * Plays through the entry screens (sound check, landing and lobby) with taps, swipes and simulated
 * time, and checks which page or screen is up and whether sound is on. Time moves on only when a
 * test runs it, so a timed change is checked shortly before and shortly after it is due. The sound
 * switch and the onboarding data live outside the screens, so tests set them before opening a
 * screen and read them again after a tap.
 */
#include "IntroScreensFixture.h"

#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "shell/effects/BounceButton.h"

using namespace accountscene;

namespace {

class EntryIntro : public IntroScreensFixture {
protected:
    static Landing* TheLanding() { return ScreenOf<Landing>(ScreenName::Landing); }
    // Raises the recognizer's own event, so no pointer movement is played, and then runs one step
    // to let the screen react.
    static void Swipe(platform::SwipeDirection direction) {
        platform::GestureRecognizer::onSwipe().Invoke(platform::SwipeGesture{direction});
        Step();
    }
    static std::string MuteSprite() {
        return TheLanding()->_muteButton->GetComponent<platform::Image>()->spriteName();
    }
};

TEST_F(EntryIntro, EitherSoundAnswerSetsTheSwitchAndOpensTheLanding) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // Starts the switch at the opposite of the answer, so a button that changes nothing fails
        // in both rounds.
        Get<AudioHandler>()->IsOn = !yes;
        Open(ScreenName::SoundCheck);
        auto* check = ScreenOf<SoundCheck>(ScreenName::SoundCheck);
        ASSERT_TRUE(Tap(yes ? check->_yesButton.Get() : check->_noButton.Get()));
        RunSeconds(0.1f);
        EXPECT_EQ(Get<AudioHandler>()->IsOn, yes);
        EXPECT_EQ(Current(), ScreenName::Landing);
    }
}

TEST_F(EntryIntro, LandingLeftAloneShowsItsPagesForTheirTimesAndStopsOnTheLast) {
    Navigate(ScreenName::Landing);
    auto* landing = TheLanding();
    // The points lie 0.1 s either side of each change: the video appears at 1 s, page 1 starts at
    // 29.5 s, and page 2 at 44 s, which is 29.5 + 14.5. The point at 120 s shows that the last
    // page neither moves on nor wraps round to the first.
    const struct {
        float at; // seconds after the landing opened
        int page;
        bool videoShown;
    } timeline[] = {{0.9f, 0, false}, {1.1f, 0, true},  {29.4f, 0, true}, {29.6f, 1, true},
                    {43.9f, 1, true}, {44.1f, 2, true}, {120.0f, 2, true}};
    float elapsed = 0.0f;
    for (const auto& point : timeline) {
        // RunSeconds takes a span, not a point in time, so the time already run is taken off: from
        // 0.9 to 1.1 it runs 0.2 s. The steps of 0.02 s stay well inside the 0.1 s margins.
        RunSeconds(point.at - elapsed, 0.02f);
        elapsed = point.at;
        SCOPED_TRACE(point.at);
        EXPECT_EQ(landing->_currentPagePlaying, point.page);
        EXPECT_EQ(landing->_videoMesh->activeSelf(), point.videoShown);
        EXPECT_EQ(landing->_header1->text(), landing->_header1texts[point.page]);
        EXPECT_EQ(landing->_videoPlayer->url(), CloudFolders::MediaBaseAddress() + landing->_videos[point.page]);
        std::array<platform::GameObject*, 2>* markers[] = {&landing->_paging1, &landing->_paging2, &landing->_paging3};
        for (int i = 0; i < Landing::PageCount; ++i) {
            // Each marker is a pair of objects of which one is active: the first for the page
            // being shown, the second for the other pages.
            EXPECT_EQ((*markers[i])[0]->activeSelf(), i == point.page) << "marker " << i;
            EXPECT_EQ((*markers[i])[1]->activeSelf(), i != point.page) << "marker " << i;
        }
    }
    // The clip may have come to its end by 120 s, so a position beyond 0 counts as well as one
    // still playing.
    EXPECT_TRUE(landing->_videoPlayer->isPlaying() || landing->_videoPlayer->time() > 0.0);
}

TEST_F(EntryIntro, SwipesAndPageButtonsRestartThePageTimer) {
    Open(ScreenName::Landing);
    auto* landing = TheLanding();
    // A right swipe on the first page changes nothing but stops its timer.
    Swipe(platform::SwipeDirection::Right);
    // Longer than the 29.5 s after which page 0 would have given way, so staying on it proves that
    // the timer has stopped.
    RunSeconds(40.0f);
    EXPECT_EQ(landing->_currentPagePlaying, 0);

    // Page button 1 starts page 1 at once and its own 14.5 s.
    ASSERT_TRUE(Tap(landing->_pagingButtons[1].Get()));
    EXPECT_EQ(landing->_currentPagePlaying, 1);
    // The run stops 0.2 s short of the page's 14.5 s; the next 0.4 s bring it to 14.7 s and past
    // the change.
    RunSeconds(14.3f, 0.02f);
    EXPECT_EQ(landing->_currentPagePlaying, 1);
    RunSeconds(0.4f, 0.02f);
    EXPECT_EQ(landing->_currentPagePlaying, 2);

    // A left swipe on the last page changes nothing; a right one goes back and runs page 1 again.
    Swipe(platform::SwipeDirection::Left);
    EXPECT_EQ(landing->_currentPagePlaying, 2);
    Swipe(platform::SwipeDirection::Right);
    EXPECT_EQ(landing->_currentPagePlaying, 1);
    RunSeconds(15.0f);
    EXPECT_EQ(landing->_currentPagePlaying, 2);

    // Elsewhere, swipes do nothing and the pages no longer run.
    Swipe(platform::SwipeDirection::Right);
    // The middle page has a neighbour on both sides and a running timer, so a swipe or the timer
    // could still move it. After leaving, 21 s pass, well over 14.5 s, and the page must not
    // change.
    ASSERT_EQ(landing->_currentPagePlaying, 1);
    Navigate(ScreenName::Login);
    RunSeconds(1.0f);
    Swipe(platform::SwipeDirection::Left);
    RunSeconds(20.0f);
    EXPECT_EQ(landing->_currentPagePlaying, 1);
    EXPECT_FALSE(landing->_videoMesh->activeSelf());
    EXPECT_FALSE(landing->_videoPlayer->isPlaying());
}

TEST_F(EntryIntro, LandingMuteButtonTurnsTheClipsSoundAndItsSpriteAround) {
    for (bool soundOn : {false, true}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        Get<AudioHandler>()->IsOn = soundOn;
        Open(ScreenName::Landing);
        auto* landing = TheLanding();
        // The volume follows the switch as soon as the landing opens; the tap below then has to
        // turn the switch, the volume and the sprite together.
        EXPECT_EQ(landing->_videoPlayer->volume(), soundOn ? 1.0f : 0.0f);
        EXPECT_EQ(MuteSprite(), soundOn ? Landing::SoundOnSprite : Landing::SoundOffSprite);
        ASSERT_TRUE(Tap(landing->_muteButton.Get()));
        EXPECT_EQ(Get<AudioHandler>()->IsOn, !soundOn);
        EXPECT_EQ(landing->_videoPlayer->volume(), soundOn ? 0.0f : 1.0f);
        EXPECT_EQ(MuteSprite(), soundOn ? Landing::SoundOffSprite : Landing::SoundOnSprite);
    }
}

TEST_F(EntryIntro, LandingButtonsLeadToLoginAndSignup) {
    const struct {
        bool login;
        ScreenName target;
    } cases[] = {{true, ScreenName::Login}, {false, ScreenName::Signup}};
    for (const auto& c : cases) {
        Open(ScreenName::Landing);
        auto* landing = TheLanding();
        ASSERT_TRUE(Tap(c.login ? landing->_loginButton.Get() : landing->_signupButton.Get()));
        RunSeconds(0.5f);
        EXPECT_EQ(Current(), c.target);
    }
}

TEST_F(EntryIntro, LobbyChoiceSetsTheIntroSoundAndOpensTheVideoAfterItsPause) {
    const struct {
        bool withSound;
        bool mute;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withSound ? "with sound" : "without sound");
        // Starts from the opposite value, so the tap itself has to set it.
        Get<OnBoardingData>()->Mute = !c.mute;
        Open(ScreenName::Lobby);
        auto* lobby = ScreenOf<Lobby>(ScreenName::Lobby);
        EXPECT_TRUE(lobby->_simpleView->isShown());
        ASSERT_TRUE(Tap(c.withSound ? lobby->_soundButton.Get() : lobby->_muteButton.Get()));
        // The press bounce, then the views hide and the move waits 0.6 s.
        const float bounce = BounceButton::PressTime + BounceButton::ReleaseTime;
        RunSeconds(bounce + 0.05f);
        EXPECT_EQ(Get<OnBoardingData>()->Mute, c.mute);
        EXPECT_FALSE(lobby->_simpleView->isVisible());
        // This ends 0.55 s after the bounce, just inside the 0.6 s pause, so the lobby must still
        // be current. The 0.2 s that follow lead past the pause.
        RunSeconds(Lobby::LeaveSeconds - 0.1f);
        EXPECT_EQ(Current(), ScreenName::Lobby);
        RunSeconds(0.2f);
        EXPECT_EQ(Current(), ScreenName::OnBoardingVideo1);
    }
    Open(ScreenName::Lobby);
    auto* lobby = ScreenOf<Lobby>(ScreenName::Lobby);
    ASSERT_TRUE(Tap(lobby->_loginButton.Get()));
    RunSeconds(1.3f);
    EXPECT_EQ(Current(), ScreenName::Login);
}

} // namespace
