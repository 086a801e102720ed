/*
 * Drives the main scene's screens by signal, by direct call and by popup, lets game time or single
 * frames pass, and then reads alpha, touch blocking, listener counts, shown views and backdrop
 * pixels. The fixture swaps in a probe with a back button for the Settings view and opens the
 * scene, so each test starts on the intro screen. Unforced changes need time to run before their
 * result shows, while the direct calls are checked at once.
 */
#include "MainSceneFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Screen.h"
#include "platform/console/TextDisplay.h"
#include "platform/runtime/Time.h"
#include "shell/screens/BlurHelper.h"

#include <gmock/gmock.h>

#include <sstream>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// A screen with a back button, counting its taps.
class BackProbeScreen : public ProbeScreen {
public:
    // The button is a child of this screen's own object, so it hides and deactivates together with
    // the view. Its object name is what the console command "tap Back" looks for.
    void Awake() override {
        ProbeScreen::Awake();
        _backButton = platform::GameObject::CreateUI("Back", gameObject())->AddComponent<platform::Button>();
    }
    void OnBackClicked() override { ++BackTaps; }
    platform::Button* BackButton() const { return _backButton.Get(); }

    int BackTaps = 0;
};

class ScreenViews : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        // The registration has to come before OpenMainScene, because the scene builds its views
        // from what is registered. Later, ScreenOf<BackProbeScreen> would find no such type on the
        // Settings view.
        MainScene::RegisterScreen(ScreenName::Settings,
                                  [](platform::GameObject& view) { return view.AddComponent<BackProbeScreen>(); });
        OpenMainScene();
        intro = ScreenOf(ScreenName::Intro);
        home = ScreenOf(ScreenName::Home);
    }

    // Sets only the target and leaves the signal's other fields at their defaults, which gives a
    // fading change. The GoToScreen calls in these tests switch at once instead.
    static void FireUnforced(ScreenName name) {
        GoToScreenSignal signal;
        signal.ScreenName = name;
        Bus().Fire(signal);
    }
    static float AlphaOf(ScreenBase* screen) { return screen->canvasGroup()->alpha(); }

    ProbeScreen* intro = nullptr;
    ProbeScreen* home = nullptr;
};

TEST_F(ScreenViews, UnforcedSignalsFadeTheViewsLinearlyOverHalfASecondOfGameTime) {
    FireUnforced(ScreenName::Home);
    EXPECT_FALSE(intro->canvasGroup()->blocksRaycasts()) << "the hidden screen lets touches through at once";
    EXPECT_TRUE(home->canvasGroup()->blocksRaycasts());
    // Half of the 0.5 s fade gives alpha 0.5 on both sides. Alpha moves by 2 per second, so the
    // tolerance of 0.04 allows for 0.02 s of frame rounding.
    RunSeconds(0.25f);
    EXPECT_NEAR(AlphaOf(home), 0.5f, 0.04f);
    EXPECT_NEAR(AlphaOf(intro), 0.5f, 0.04f);

    // A full second would finish the fade twice over if it ran on real time. The scale must go
    // back to 1 afterwards, or the last quarter second would not move the alpha either.
    platform::Time::SetTimeScale(0.0f);
    RunSeconds(1.0f);
    EXPECT_NEAR(AlphaOf(home), 0.5f, 0.04f) << "paused game time holds the fade";
    platform::Time::SetTimeScale(1.0f);

    RunSeconds(0.25f);
    EXPECT_TRUE(home->IsShown());
    EXPECT_FLOAT_EQ(AlphaOf(intro), 0.0f);
}

TEST_F(ScreenViews, AForcedSignalWinsOverAFadeStillRunning) {
    FireUnforced(ScreenName::Home);
    RunSeconds(0.25f);
    // Home is at about half alpha here. The forced change must put it to 0 at once, and the extra
    // second, longer than a whole fade, shows that no leftover fade raises it again.
    intro->GoToScreen(ScreenName::Login);
    EXPECT_FLOAT_EQ(AlphaOf(home), 0.0f);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(home), 0.0f);
    EXPECT_TRUE(ScreenOf(ScreenName::Login)->IsShown());
}

TEST_F(ScreenViews, BackButtonRunsTheBackActionOnlyWhileItsScreenIsShownAndEnabled) {
    auto* settings = ScreenOf<BackProbeScreen>(ScreenName::Settings);
    std::ostringstream out;
    platform::TextDisplay display(out);
    EXPECT_FALSE(display.Execute("tap Back").Ok) << "hidden";
    EXPECT_FALSE(settings->BackButton()->Click()) << "a hidden view takes no taps";

    intro->GoToScreen(ScreenName::Settings);
    EXPECT_TRUE(display.Execute("tap Back").Ok);
    EXPECT_EQ(settings->BackTaps, 1);

    // Deactivating the view removes its listener and activating adds it back. The count of exactly
    // 1 shows that the listeners do not pile up, and the next click therefore raises BackTaps by
    // one, from 1 to 2.
    settings->gameObject()->SetActive(false);
    EXPECT_EQ(settings->BackButton()->onClick.listenerCount(), 0);
    settings->gameObject()->SetActive(true);
    EXPECT_EQ(settings->BackButton()->onClick.listenerCount(), 1);
    EXPECT_TRUE(settings->BackButton()->Click());
    EXPECT_EQ(settings->BackTaps, 2);
}

TEST_F(ScreenViews, TheTextDisplayShowsTheCurrentScreenAndPopupsOverIt) {
    EXPECT_THAT(platform::TextDisplay::ShownViews(), ElementsAre("Intro"));

    // The dashboard and home screens have the tab bar under them.
    intro->GoToScreen(ScreenName::Dashboard);
    EXPECT_THAT(platform::TextDisplay::ShownViews(), ElementsAre("Dashboard", "NavigationBar"));
    std::ostringstream out;
    platform::TextDisplay display(out);
    // It shows its loading while its first answers are on their way.
    EXPECT_THAT(display.Render(), HasSubstr("== Dashboard ==\n  <Loading: loader>\n  \"Dashboard\"\n"));

    intro->ShowPopup(ScreenName::InfoPopup, nullptr, nullptr, "");
    EXPECT_THAT(platform::TextDisplay::ShownViews(), ElementsAre("Dashboard", "InfoPopup", "NavigationBar"));
    // The blur joins the list only after a frame has passed, while the popup is listed at once.
    Step();
    EXPECT_THAT(platform::TextDisplay::ShownViews(), ElementsAre("Blur", "Dashboard", "InfoPopup", "NavigationBar"));

    // Changing the screen takes the popup and the blur away together, with no frame in between.
    intro->GoToScreen(ScreenName::Home);
    EXPECT_THAT(platform::TextDisplay::ShownViews(), ElementsAre("Home", "NavigationBar"));
}

TEST_F(ScreenViews, TheBackdropHoldsAPictureOfTheScreenTakenAtTheEndOfTheFrame) {
    // A plain red image stretched over the home screen gives the picture a known colour to test
    // for.
    auto* red = platform::GameObject::CreateUI("Red", home->gameObject());
    red->GetComponent<platform::RectTransform>()->StretchToParent();
    red->AddComponent<platform::Image>()->SetColor({1.0f, 0.0f, 0.0f, 1.0f});

    intro->GoToScreen(ScreenName::Home);
    intro->ShowPopup(ScreenName::InfoPopup, nullptr, nullptr, "");
    auto* backdrop = BlurHelper::BlurInstance->Backdrop.Get();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->texture(), nullptr);
    Step();
    ASSERT_NE(backdrop->texture(), nullptr);
    const auto& picture = *backdrop->texture();
    ASSERT_EQ(picture.Width, platform::Screen::width());
    ASSERT_EQ(picture.Height, platform::Screen::height());
    // Pixels lie row by row with four values each. In a picture of 100 by 50, the centre would
    // start at (25 * 100 + 50) * 4 = 10200.
    const auto* centre = &picture.Pixels[((picture.Height / 2) * picture.Width + picture.Width / 2) * 4];
    EXPECT_THAT(std::vector<int>(centre, centre + 4), ElementsAre(255, 0, 0, 255));
}

} // namespace
