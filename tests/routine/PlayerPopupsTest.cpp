/*
 * Opens the player's popups over the main scene by firing the navigation signal on the bus, then
 * answers them through their own buttons and handlers. The callbacks handed over with the signal
 * count into locals of the test, so which answer ran, how often and when is read from those
 * counters. A test opens the main scene before it opens a popup, and lets at least one frame pass
 * before it looks at the result. The panel mode in the preferences and the time scale are state
 * outside the popups, so the tests that change them set them again for each case.
 */
#include "shell/screens/MainSceneFixture.h"

#include "platform/store/PlayerPrefs.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Time.h"
#include "routine/AudioPopup.h"
#include "routine/BookmarkPopup.h"
#include "routine/ConfirmPopup.h"
#include "routine/ReviewOptions.h"
#include "shell/model/Strings.h"
#include "support/AppScreenGroups.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The player's four questions in the real main scene, opened as the player opens them.
class PlayerPopups : public MainSceneFixture {
protected:
    // The routine screen is only a probe here, so the popups answer without a real player behind
    // them.
    void SetUp() override {
        MainSceneFixture::SetUp();
        testsupport::RegisterScreens(testsupport::ShellPopupScreens);
        MainScene::RegisterScreen(ScreenName::Routine, [](platform::GameObject& view) { return view.AddComponent<ProbeScreen>(); });
        testsupport::RegisterScreens({ScreenName::AudioPopup, ScreenName::BookmarkPopup, ScreenName::ConfirmPopup,
                                      ScreenName::ReviewOptions});
    }

    // The text is an argument, not always words: the bookmark and stop questions take "True" or
    // "False", which moves their figure, while the volume question takes a localisation key.
    // Either callback may be null.
    void Open(ScreenName popup, std::function<void()> confirm, std::function<void()> cancel, const std::string& text) {
        GoToScreenSignal signal;
        signal.ScreenName = popup;
        signal.IsPopup = true;
        signal.IsForced = true;
        signal.ConfirmCallback = std::move(confirm);
        signal.CancelCallback = std::move(cancel);
        signal.Text = text;
        Bus().Fire(signal);
    }
    // Null deletes the key instead of skipping the write, because the cases of one test share the
    // preferences and an "absent" case would otherwise see the mode of the case before it.
    void SetPanelMode(const char* mode) {
        const std::string key = Strings::UserKey(Strings::CurrentNextHidden, "");
        if (mode)
            platform::PlayerPrefs::SetInt(key, std::stoi(mode));
        else
            platform::PlayerPrefs::DeleteKey(key);
    }
};

struct FigureCase {
    ScreenName popup;
    const char* message;
    const char* mode; // "CurrentNextHidden", null when absent
    float y;
};

TEST_F(PlayerPopups, TheCoachFigureStandsClearOfThePosePanel) {
    OpenMainScene();
    // With "True" the figure moves down as the mode grows: the bookmark question goes from -94
    // without a key to -144 for 1 and -189 for 2. With "False" and no key it stands where mode 2
    // puts it.
    const FigureCase cases[] = {
        {ScreenName::BookmarkPopup, "True", nullptr, -94.0f}, {ScreenName::BookmarkPopup, "True", "1", -144.0f},
        {ScreenName::BookmarkPopup, "True", "2", -189.0f},    {ScreenName::BookmarkPopup, "False", nullptr, -189.0f},
        {ScreenName::ConfirmPopup, "True", nullptr, 54.0f},   {ScreenName::ConfirmPopup, "True", "1", 6.43f},
        {ScreenName::ConfirmPopup, "True", "2", -43.0f},      {ScreenName::ConfirmPopup, "False", nullptr, -43.0f},
    };
    for (const FigureCase& c : cases) {
        SetPanelMode(c.mode);
        Open(c.popup, nullptr, nullptr, c.message);
        Step();
        // The stop question is read through the BookmarkPopup type as well, so its figure and
        // arrow must stay reachable that way.
        auto* popup = ScreenOf<BookmarkPopup>(c.popup);
        EXPECT_FLOAT_EQ(popup->Coach()->transform()->localPosition().y, c.y)
            << ScreenNames::Name(c.popup) << " " << c.message << " " << (c.mode ? c.mode : "absent");
        EXPECT_TRUE(popup->Arrow()->activeSelf());
    }
}

TEST_F(PlayerPopups, OnATabletTheBookmarkQuestionHasNoPointer) {
    // 1640 by 2360 pixels at 264 dpi is a diagonal of about 10.9 inches. The size is set before
    // the scene opens, so the screens start with it in place.
    platform::Screen::SetResolution(1640, 2360);
    platform::Screen::SetDpi(264);
    OpenMainScene();
    Open(ScreenName::BookmarkPopup, nullptr, nullptr, "True");
    Step();
    EXPECT_FALSE(ScreenOf<BookmarkPopup>(ScreenName::BookmarkPopup)->Arrow()->activeSelf());
}

TEST_F(PlayerPopups, EitherAnswerToTheStopQuestionFreezesTheRoutineBeforeItsCallbackRuns) {
    OpenMainScene();
    auto* popup = ScreenOf<ConfirmPopup>(ScreenName::ConfirmPopup);
    for (bool yes : {true, false}) {
        // The answer of the previous turn left the scale at 0, so each turn starts from 1 again.
        platform::Time::SetTimeScale(1.0f);
        // No real scale is negative, so a callback that never ran cannot pass for one that saw the
        // freeze.
        float scaleSeen = -1.0f;
        int confirmed = 0, cancelled = 0;
        Open(
            ScreenName::ConfirmPopup,
            [&] {
                ++confirmed;
                scaleSeen = platform::Time::timeScale();
            },
            [&] {
                ++cancelled;
                scaleSeen = platform::Time::timeScale();
            },
            "True");
        Step();
        (yes ? popup->YesButton() : popup->NoButton())->onClick.Invoke();
        EXPECT_EQ(confirmed, yes ? 1 : 0);
        EXPECT_EQ(cancelled, yes ? 0 : 1);
        EXPECT_EQ(scaleSeen, 0.0f);
        EXPECT_FALSE(popup->IsShown());
        // A second tap on a closed popup answers nothing.
        popup->YesButton()->onClick.Invoke();
        EXPECT_EQ(confirmed + cancelled, 1);
    }
    // The scale is global and would stay at 0 for whatever runs after this test.
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(PlayerPopups, TheBookmarkQuestionLeavesTheTimeScaleAloneAndItsCancelAnswersLikeNo) {
    OpenMainScene();
    auto* popup = ScreenOf<BookmarkPopup>(ScreenName::BookmarkPopup);
    int cancelled = 0;
    Open(ScreenName::BookmarkPopup, nullptr, [&] { ++cancelled; }, "True");
    Step();
    popup->OnCancelClicked();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(PlayerPopups, DecliningTheVolumeQuestionPlaysThePopOutBeforeTheRoutineStarts) {
    OpenMainScene();
    auto* popup = ScreenOf<AudioPopup>(ScreenName::AudioPopup);
    int yes = 0, no = 0;
    Open(ScreenName::AudioPopup, [&] { ++yes; }, [&] { ++no; }, "AudioPopup/AudioWarning");
    RunSeconds(0.7f);
    EXPECT_EQ(popup->Question()->text(), platform::Localization::Get("AudioPopup/AudioWarning"));
    // The comparison above would also hold if the lookup just gave the key back, so this one makes
    // sure that a translation exists.
    EXPECT_NE(popup->Question()->text(), "AudioPopup/AudioWarning");
    popup->NoButton()->onClick.Invoke();
    RunSeconds(0.5f);
    EXPECT_EQ(no, 0) << "the pop-out runs first";
    // Together with the 0.5 s before it, this places the callback between 0.5 and 0.6 s after the
    // tap.
    RunSeconds(0.1f);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);

    // The counters carry over from the first opening: no stays at 1 while yes goes from 0 to 1.
    Open(ScreenName::AudioPopup, [&] { ++yes; }, [&] { ++no; }, "AudioPopup/AudioWarning");
    RunSeconds(0.7f);
    popup->YesButton()->onClick.Invoke();
    EXPECT_EQ(yes, 0) << "after the bounce";
    RunSeconds(0.4f);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
}

TEST_F(PlayerPopups, TheReviewPromptKeepsItsCallbacksWhenAnotherScreenIsNamed) {
    OpenMainScene();
    auto* popup = ScreenOf<ReviewOptions>(ScreenName::ReviewOptions);
    int closed = 0;
    Open(ScreenName::ReviewOptions, [&] { ++closed; }, nullptr, "True");
    Step();
    EXPECT_FALSE(popup->Arrow()->activeSelf());
    // This signal names another screen and carries null callbacks. If the prompt took them over,
    // its own button would leave the count at 0.
    Open(ScreenName::InfoPopup, nullptr, nullptr, "x");
    Step();
    // Back to the prompt (the player reopens nothing; the prompt's own button answers).
    popup->IsActive = true;
    popup->YesButton()->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    // No cancel: the other buttons close without a callback.
    Open(ScreenName::ReviewOptions, [&] { ++closed; }, nullptr, "True");
    Step();
    popup->NoButton()->onClick.Invoke();
    // Still the 1 from the first opening: the confirm callback given this time must not run for
    // this button.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup->IsShown());
}

} // namespace
