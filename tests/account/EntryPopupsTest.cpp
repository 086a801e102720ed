/*
 * Covers the version popup, in its required and its optional form, and the signup screen's duty to
 * end a coach playback. The popup is opened by firing a signal that carries its text and two
 * callbacks, and the tests count how often those callbacks run.
 */
#include "AccountSceneFixture.h"

#include "home/model/HomeState.h"
#include "motion/CoachBehaviours.h"
#include "motion/CoachPlaybackScene.h"
#include "motion/SceneController.h"

using namespace accountscene;

namespace {

class EntryPopups : public AccountSceneFixture {
protected:
    // The text decides the form: "required" leaves just the upgrade button, and an empty text
    // offers the update and a way to decline. The callbacks write to the fixture's counters, which
    // start at 0 for each test because gtest builds a new fixture object.
    void OpenPopup(const std::string& text) {
        GoToScreenSignal signal;
        signal.ScreenName = ScreenName::VersionPopup;
        signal.IsPopup = true;
        signal.IsForced = true;
        signal.Text = text;
        signal.ConfirmCallback = [this] { ++_confirms; };
        signal.CancelCallback = [this] { ++_cancels; };
        Bus().Fire(signal);
        RunSeconds(0.6f);
    }
    static bool Visible(const std::string& button) {
        return Canvas()->FindChild("VersionPopup/" + VersionPopup::SimpleViewName + "/" + button)->activeSelf();
    }
    int _confirms = 0;
    int _cancels = 0;
};

TEST_F(EntryPopups, VersionPopupOffersOnlyTheUpgradeWhenRequired) {
    OpenMainScene();
    OpenPopup("required");
    auto* popup = ScreenOf<VersionPopup>(ScreenName::VersionPopup);
    EXPECT_TRUE(popup->Required());
    EXPECT_TRUE(Visible(VersionPopup::UpgradeName));
    EXPECT_FALSE(Visible(VersionPopup::UpdateName));
    EXPECT_FALSE(Visible(VersionPopup::NotNowName));
    // Confirming runs the callback but does not close the popup, so a user who must upgrade cannot
    // get past it this way.
    popup->OnUpdateClicked();
    RunSeconds(0.5f);
    EXPECT_EQ(_confirms, 1);
    EXPECT_TRUE(popup->IsActive); // it stays open
    EXPECT_TRUE(_analytics->Has("version_popup_screen"));
}

TEST_F(EntryPopups, VersionPopupNotNowRunsTheCancelAndCloses) {
    OpenMainScene();
    OpenPopup("");
    auto* popup = ScreenOf<VersionPopup>(ScreenName::VersionPopup);
    EXPECT_FALSE(popup->Required());
    EXPECT_TRUE(Visible(VersionPopup::UpdateName));
    EXPECT_TRUE(Visible(VersionPopup::NotNowName));
    EXPECT_FALSE(Visible(VersionPopup::UpgradeName));
    popup->OnCancelClicked();
    EXPECT_EQ(_cancels, 1);
    EXPECT_FALSE(popup->IsActive);
}

TEST_F(EntryPopups, SignupStopsACoachPlaybackLeftRunning) {
    SceneController* controller = nullptr;
    CoachBehaviours::RegisterAll();
    // The builder has to be set before the scene opens, because it runs during opening and fills
    // in the controller through the captured reference. The ASSERT after opening makes sure that
    // it did.
    MainScene::SetContentBuilder([&controller](platform::Scene&) {
        controller = CoachPlaybackScene::Build(nullptr, false).controller;
    });
    OpenMainScene();
    ASSERT_NE(controller, nullptr);
    // The playback must still be running here, or the last check would pass without Signup having
    // done anything.
    ASSERT_FALSE(controller->ProgressionEnded());
    Navigate(ScreenName::Signup, ScreenName::RoutineEnd);
    EXPECT_TRUE(controller->ProgressionEnded());
}

} // namespace
