/*
 * Plays the friend points popup through scene time and checks when its rows, total, scrolling and
 * close buttons appear. Open fills the shared routine data and fires the signal that shows the
 * popup; the tests then run the clock to moments just before and after each step. The callbacks in
 * that signal only count, which shows how the popup was closed. OpenTime gives the length of the
 * whole sequence for a number of friends, so a change to the popup's timing has to be made there
 * too.
 */
#include "shell/ShellSceneFixture.h"

#include "home/FriendPoints.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Transform.h"
#include "shell/effects/StarScaleInScaleOut.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

using namespace shellscene;
using ::testing::ElementsAre;

namespace {

// Seconds from opening until the close buttons open, for n friends: 1 s, then 0.75 s a row,
// 2 s, 0.8 s and the 1 s pulse.
float OpenTime(int n) { return 1.0f + 0.75f * n + 2.0f + 0.8f + 1.0f; }

class FriendPointsPopup : public ShellSceneFixture {
protected:
    void SetUp() override {
        ShellSceneFixture::SetUp();
        testsupport::RegisterScreens({ScreenName::FriendPoints});
        OpenMainScene();
        popup = ScreenOf<FriendPoints>(ScreenName::FriendPoints);
        routine = Project().Resolve<RoutineData>();
    }

    // The data is written before the signal is fired, as the popup takes its rows and total from
    // it. The sum is built before the list is moved away.
    void Open(std::vector<PointsPerFriend> friends) {
        int total = 0;
        for (const auto& f : friends) total += f.Amount;
        routine->PointsPerFriend = std::move(friends);
        routine->TotalFriendPoints = total;
        GoToScreenSignal signal;
        signal.ScreenName = ScreenName::FriendPoints;
        signal.IsPopup = true;
        signal.IsForced = true;
        signal.ConfirmCallback = [this] { ++confirms; };
        signal.CancelCallback = [this] { ++cancels; };
        Bus().Fire(signal);
    }
    // Names count from 1 and amounts go up in tens: Friend1 has 10, Friend2 has 20.
    static std::vector<PointsPerFriend> Friends(int n) {
        std::vector<PointsPerFriend> friends;
        for (int i = 1; i <= n; ++i) friends.push_back({"Friend" + std::to_string(i), i * 10, false});
        return friends;
    }
    // Relies on the row's layout: child 0 holds the name and child 1 the points.
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (auto* row : popup->Rows()) names.push_back(row->GetChild(0)->GetComponent<platform::Text>()->text());
        return names;
    }
    bool Closable(platform::Button* button) const { return button->interactable(); }

    FriendPoints* popup = nullptr;
    std::shared_ptr<RoutineData> routine;
    int confirms = 0;
    int cancels = 0;
};

TEST_F(FriendPointsPopup, RowsAppearLastFriendFirstThenTheTotalAndTheButtons) {
    Open({{"Ann", 5, false}, {"Bo", 7, false}, {"Cy", 9, false}});
    EXPECT_THAT(_analytics->Events, ElementsAre("friend_points_screen"));
    // 5 + 7 + 9; the total is there from the start, before the first row.
    EXPECT_EQ(popup->_friendPointsLabel->text(), "21");
    EXPECT_FALSE(Closable(popup->_closeButtonUp.Get()));
    RunSeconds(0.95f);
    EXPECT_TRUE(popup->Rows().empty()) << "the first row comes after 1 s";
    // From here the checks fall at 1.05, 1.8 and 2.55 s, each 0.05 s after a row is due at 1, 1.75
    // and 2.5 s.
    RunSeconds(0.1f);
    EXPECT_THAT(RowNames(), ElementsAre("Cy"));
    EXPECT_EQ(popup->Rows()[0]->GetChild(1)->GetComponent<platform::Text>()->text(), "9");
    RunSeconds(0.75f);
    EXPECT_THAT(RowNames(), ElementsAre("Cy", "Bo"));
    EXPECT_FALSE(popup->_viewPort->enabled());
    RunSeconds(0.75f);
    EXPECT_THAT(RowNames(), ElementsAre("Cy", "Bo", "Ann"));
    EXPECT_TRUE(popup->_viewPort->enabled()) << "the mask clips once the second row is in";
    EXPECT_FALSE(Closable(popup->_closeButtonDown.Get()));
    EXPECT_FALSE(popup->_scroll->enabled());
    // OpenTime(3) is 1 + 2.25 + 3.8 = 7.05 s and 2.55 s have passed, so this stops at 6.95 s, just
    // before the buttons open. The next 0.2 s go past that moment.
    RunSeconds(OpenTime(3) - 2.55f - 0.1f);
    EXPECT_TRUE(popup->_scroll->enabled());
    EXPECT_FALSE(Closable(popup->_closeButtonUp.Get())) << "locked until the pulse ends";
    RunSeconds(0.2f);
    EXPECT_TRUE(Closable(popup->_closeButtonUp.Get()));
    EXPECT_TRUE(Closable(popup->_closeButtonDown.Get()));
    EXPECT_TRUE(Closable(popup->_closeButtonFull.Get())) << "few rows: a tap anywhere closes";
    EXPECT_EQ(popup->Counter(), 3);
    EXPECT_NEAR(popup->_friendPointsLabel->transform()->localScale().x,
                popup->_totalDestination[0]->localScale().x, 0.05f);

    EXPECT_TRUE(popup->_closeButtonFull->Click());
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(confirms, 0) << "the confirm action is not used";
    EXPECT_FALSE(popup->IsActive);
    // The rows are looked at only after another frame, which gives their destruction time to take
    // effect.
    Step();
    EXPECT_TRUE(popup->Rows().empty()) << "closing destroys the rows";
}

TEST_F(FriendPointsPopup, SixOrMoreFriendsScrollAndOnlyTheSmallButtonsClose) {
    Open(Friends(6));
    // The panel's place is chosen on opening from the number of friends: six use ManyRowsX, while
    // the four in the next test use FewRowsX.
    EXPECT_FLOAT_EQ(popup->_friendsPanel->localPosition().x, FriendPoints::ManyRowsX);
    RunSeconds(OpenTime(6) + 0.1f);
    EXPECT_EQ(popup->Rows().size(), 6u);
    EXPECT_TRUE(Closable(popup->_closeButtonUp.Get()));
    EXPECT_FALSE(Closable(popup->_closeButtonFull.Get()));
    // With its raycast target off, the full-size button does not catch the pointer and the list
    // beneath can be dragged.
    EXPECT_FALSE(popup->_closeButtonFull->GetComponent<platform::Image>()->raycastTarget());
    popup->_closeButtonDown->Click();
    EXPECT_EQ(cancels, 1);
}

TEST_F(FriendPointsPopup, ClosingWhileRowsAppearStopsAtOnceAndReopensEmpty) {
    Open(Friends(4));
    EXPECT_FLOAT_EQ(popup->_friendsPanel->localPosition().x, FriendPoints::FewRowsX);
    // Rows are due at 1 and 1.75 s, so two of the four are in when the popup is closed.
    RunSeconds(1.9f);
    ASSERT_EQ(popup->Rows().size(), 2u);
    popup->OnBackClicked();
    EXPECT_EQ(cancels, 1);
    // Longer than the whole sequence for four friends, so a routine that went on after the close
    // would have added its rows by now.
    RunSeconds(OpenTime(4));
    EXPECT_TRUE(popup->Rows().empty()) << "no row after the close";
    EXPECT_FALSE(Closable(popup->_closeButtonUp.Get()));

    Open(Friends(1));
    RunSeconds(1.1f);
    EXPECT_THAT(RowNames(), ElementsAre("Friend1")) << "a new showing starts from no rows";
}

TEST_F(FriendPointsPopup, EmptyFriendListClosesAtOnce) {
    // The signal is fired by hand because Open would work out a total of 0. With 12 points left in
    // the data, it is the empty list that closes the popup.
    routine->PointsPerFriend.clear();
    routine->TotalFriendPoints = 12;
    GoToScreenSignal signal;
    signal.ScreenName = ScreenName::FriendPoints;
    signal.IsPopup = true;
    signal.IsForced = true;
    signal.CancelCallback = [this] { ++cancels; };
    Bus().Fire(signal);
    Step();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(popup->IsActive);
}

} // namespace
