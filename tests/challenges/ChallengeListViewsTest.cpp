/*
 * Shows the challenge list with its real cells and checks what is drawn and what a tap sends. Open
 * selects a tab through the shared data and a forced GoToScreenSignal, then lets the rows load;
 * Tap finds a visible button by name, clicks it and waits for its request. Button and cell names
 * carry the challenge id, so the ids given to the row builder decide which names a test can look
 * for. Answers come from the loopback server, with a plain success set up for the respond and
 * nudge paths.
 */
#include "ChallengesFixture.h"

#include "challenges/ChallengeInfoPopup.h"
#include "challenges/ChallengesScrollerController.h"
#include "platform/ui/RecyclingListView.h"
#include "challenges/ChallengeItemView.h"
#include "challenges/ChallengeList.h"
#include "challenges/ChallengeNudgeView.h"
#include "challenges/ChallengePendingView.h"
#include "challenges/GroupChallengeItemView.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/media/PictureCodec.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace {

// A one-to-one invitation from Ann, a group invitation, and a running challenge whose opponent may be nudged.
std::string Row(int id, int state, bool group, int canNudge = 0) {
    // The state is used both for the challenge and for the user's own membership, while Ann's
    // status stays 1. The nudge flag belongs to Ann.
    return R"({"Challenge_Id":)" + std::to_string(id) + R"(,"Challenge_Name":"C)" + std::to_string(id) +
           R"(","status":)" + std::to_string(state) + R"(,"is_challenge_owner":false,"Max_Points":10,"Challenge_Type":")" +
           (group ? "GROUP" : "SINGLE") + R"(","members":[{"user_id":1,"status":)" + std::to_string(state) +
           R"(,"member_current":true},{"user_id":2,"status":1,"name":"Ann","can_get_nudge":)" + std::to_string(canNudge) +
           "}]}";
}

// The key of the total differs between tabs, such as total_pending and total_active, so the caller
// names it. Its value is the number of rows given, which leaves no further page to ask for.
std::string Page(const std::string& totalKey, const std::vector<std::string>& rows) {
    std::string joined;
    for (const auto& row : rows) joined += (joined.empty() ? "" : ",") + row;
    return R"({")" + totalKey + R"(":)" + std::to_string(rows.size()) + R"(,"challenges":[)" + joined + "]}";
}

// A picture twice as wide as it is tall.
platform::Picture WidePicture() {
    platform::Picture picture;
    picture.Width = 6;
    picture.Height = 3;
    // Four bytes for each of the 18 pixels, 72 in all.
    picture.Pixels.assign(6 * 3 * 4, 200);
    return picture;
}

// The list screen with its own views, on the loopback back end.
class ChallengeListViews : public ChallengesFixture {
protected:
    void SetUp() override {
        ChallengesFixture::SetUp();
        _object = platform::GameObject::CreateUI("ChallengeList");
        _list = _object->AddComponent<ChallengeList>();
        _list->Construct(*_container);
        // Switched off and on again after Construct, so that anything the object does on being
        // enabled runs with its dependencies in place.
        _object->SetActive(false);
        _object->SetActive(true);
        for (const char* path : {"/api/challenge/respond", "/api/challenge/respond_group", "/api/notifications/nudge"})
            Route(path, R"({"message":"ok"})");
    }
    void TearDown() override {
        platform::Object::DestroyImmediate(_object);
        ChallengesFixture::TearDown();
    }
    void Open(ChallengeTabs tab) {
        // The tab is chosen through the shared data, not through the signal, so it must be set
        // before Show.
        _data->RedirectionTab = tab;
        GoToScreenSignal signal;
        signal.ScreenName = ScreenName::ChallengeList;
        signal.IsForced = true;
        _list->Show(signal);
        Settle();
        platform::Engine::Step(); // the cells of the last showing go at the end of the frame
    }
    platform::Button* ButtonNamed(const std::string& name) const {
        // Buttons under a hidden parent are passed over, so a button left on a hidden part is not
        // tapped by mistake. Without a match the result is null.
        for (auto* button : _object->GetComponentsInChildren<platform::Button>())
            if (button->gameObject()->name() == name && button->gameObject()->activeInHierarchy()) return button;
        return nullptr;
    }
    // Taps the button and lets its press bounce and the request run.
    void Tap(const std::string& name) {
        auto* button = ButtonNamed(name);
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->Click()) << name;
        platform::Engine::RunFrames(60);
        Settle();
    }
    // Looks at the whole chain of parents: a part that is active itself but sits in a hidden
    // container counts as hidden. Null counts as hidden too.
    bool Shown(const platform::GameObject* part) const { return part && part->activeInHierarchy(); }

    platform::GameObject* _object = nullptr;
    ChallengeList* _list = nullptr;
};

// The group invitation counts towards the two that accept-all needs, so three cells of three kinds
// are expected from two rows.
TEST_F(ChallengeListViews, EachRowIsDrawnByTheCellOfItsKind) {
    Route("/api/challenge/get", Page("total_pending", {Row(1, 0, false), Row(2, 0, true)}));
    Open(ChallengeTabs::Pending);
    auto* container = _object->FindChild(ChallengeList::ListName)->FindChild("Container");
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->FindChild("PendingRow")->GetComponent<ChallengePendingView>(), nullptr);
    EXPECT_NE(container->FindChild("Challenge1")->GetComponent<ChallengeItemView>(), nullptr);
    EXPECT_NE(container->FindChild("Challenge2")->GetComponent<GroupChallengeItemView>(), nullptr);
    EXPECT_TRUE(_list->_pendingTab->isOn());
    EXPECT_FALSE(Shown(_list->_newContainer.Get()));
}

// A downloaded member picture fills its frame's height, keeping its shape; the frame's mask cuts off the rest.
TEST_F(ChallengeListViews, RowPicturesAreCroppedToTheirFrame) {
    const auto png = platform::PictureCodec::EncodePng(WidePicture());
    Server().Route("GET", "/ann.png", loopback::Answer::Text(std::string(png.begin(), png.end()), "image/png"));
    std::string row = Row(1, 2, false);
    const std::string ann = R"("name":"Ann")";
    // Slips a picture address into the finished JSON right after Ann's name; the rest of the row
    // stays as built.
    row.replace(row.find(ann), ann.size(), ann + R"(,"profilepic":")" + BaseUrl() + R"(ann.png")");
    Route("/api/challenge/get", Page("total_active", {row}));
    Open(ChallengeTabs::Active);
    platform::Engine::RunFrames(30);
    Settle();
    platform::Engine::RunFrames(5);
    int pictures = 0;
    for (auto* image : _object->GetComponentsInChildren<platform::Image>(true)) {
        // The test picture is recognised by its width of 6 pixels, so other images on the screen
        // are left out.
        if (!image->sprite() || image->sprite()->Width != 6) continue;
        ++pictures;
        const auto* rect = image->rectTransform();
        const auto* frame = dynamic_cast<const platform::RectTransform*>(rect->parent());
        ASSERT_NE(frame, nullptr);
        EXPECT_FLOAT_EQ(rect->rect().height, frame->rect().height) << image->gameObject()->name();
        // The picture is 6 by 3, so its width must be twice its height. In a frame 60 high it is
        // drawn 120 wide, whatever the frame's own width.
        EXPECT_FLOAT_EQ(rect->rect().width, 2.0f * frame->rect().height) << image->gameObject()->name();
    }
    // Without this, the loop would pass when no picture had arrived at all.
    EXPECT_GT(pictures, 0);
}

TEST_F(ChallengeListViews, CellButtonsReachTheirRowActions) {
    struct Case {
        ChallengeTabs tab;
        std::vector<std::string> rows;
        const char* button;
        const char* path;
        const char* body;
    };
    // The accept-all and reject-all cases need two invitations, as one brings up no such row.
    // Accepting sends status 1 for a single row and 2 for all; rejecting sends 4 for both. A group
    // nudge has user_id 0 where a single one names the opponent. The nudge-all row appears with
    // one nudgeable row, so the same data serves both Nudge4 and NudgeAll.
    const Case cases[] = {
        {ChallengeTabs::Pending, {Row(1, 0, false), Row(2, 0, false)}, "AcceptAll", "/api/challenge/respond", R"({"status":2})"},
        {ChallengeTabs::Pending, {Row(1, 0, false), Row(2, 0, false)}, "RejectAll", "/api/challenge/respond", R"({"status":4})"},
        {ChallengeTabs::Pending, {Row(1, 0, false)}, "Accept1", "/api/challenge/respond", R"({"challenge_id":1,"status":1})"},
        {ChallengeTabs::Pending, {Row(1, 0, false)}, "Reject1", "/api/challenge/respond", R"({"challenge_id":1,"status":4})"},
        {ChallengeTabs::Pending, {Row(3, 0, true)}, "Accept3", "/api/challenge/respond_group", R"({"challenge_id":3,"status":1})"},
        {ChallengeTabs::Active, {Row(4, 2, false, 1)}, "Nudge4", "/api/notifications/nudge", R"({"user_id":2,"challenge_id":4})"},
        {ChallengeTabs::Active, {Row(5, 2, true, 1)}, "Nudge5", "/api/notifications/nudge", R"({"user_id":0,"challenge_id":5})"},
        {ChallengeTabs::Active, {Row(4, 2, false, 1)}, "NudgeAll", "/api/notifications/nudge", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Route("/api/challenge/get", Page(c.tab == ChallengeTabs::Active ? "total_active" : "total_pending", c.rows));
        Open(c.tab);
        // Drops requests made by the previous case and by opening the tab, so exactly one is left
        // to compare.
        Server().ClearRequests();
        Tap(c.button);
        // An empty body in the table still stands for one request having been sent, not for none.
        EXPECT_EQ(Bodies(c.path), (std::vector<std::string>{c.body}));
    }
}

TEST_F(ChallengeListViews, ListTabWithoutRowsShowsItsEmptyStateAndNewShowsTheCreateButtons) {
    Route("/api/challenge/get", Page("total_active", {}));
    Open(ChallengeTabs::Active);
    EXPECT_TRUE(Shown(_list->_emptyActiveObject.Get()));
    EXPECT_FALSE(Shown(_list->_emptyPendingObject.Get()));
    // Setting the toggle runs the tab change at once, so the checks need no Settle.
    _list->_newTab->SetIsOn(true);
    EXPECT_EQ(_list->CurrentTab(), ChallengeTabs::New);
    EXPECT_TRUE(Shown(_list->_newContainer.Get()));
    EXPECT_FALSE(Shown(_list->_emptyActiveObject.Get())) << "the New tab has no empty state";
    _list->_completedTab->SetIsOn(true);
    EXPECT_FALSE(Shown(_list->_newContainer.Get()));
}

// CreateNew is a value of the enum without a tab in this list. The list must end on None and send
// nothing, rather than fall back to another tab.
TEST_F(ChallengeListViews, OpeningOnATabTheListHasNotRunsNoTab) {
    Open(ChallengeTabs::CreateNew);
    EXPECT_EQ(_list->CurrentTab(), ChallengeTabs::None);
    EXPECT_FALSE(Shown(_list->_newContainer.Get()));
    EXPECT_TRUE(Bodies("/api/challenge/get").empty());
}

TEST_F(ChallengeListViews, CardCloseRunsItsCallbackOncePerClosing) {
    Route("/api/challenge/get", Page("total_pending", {Row(1, 0, false)}));
    Open(ChallengeTabs::Pending);
    Tap("Accept1");
    ASSERT_TRUE(Shown(_list->_info->gameObject()));
    int closed = 0;
    // Set once the card is open, so the count starts with the closing that follows. Tap runs 60
    // frames and Settle, which gives a second call time to show up as 2.
    _list->_info->CloseCallback = [&closed] { ++closed; };
    Tap(ChallengeInfoPopup::CloseName);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown(_list->_info->gameObject()));
}

} // namespace

namespace {

TEST_F(ChallengeListViews, FilterShowsOnlyTheRowsInItsStates) {
    auto* scroller = _list->_scroller.Get();
    auto* view = scroller->GetComponent<platform::RecyclingListView>();
    // The rows are written straight into the shared data; no tab is opened and no request is
    // needed.
    _data->ChallengesList.clear();
    for (int state : {0, 2, 3, 2}) {
        ChallengeItem row;
        row.ChallengeState = state;
        _data->ChallengesList.push_back(row);
    }
    // Of the states 0, 2, 3 and 2, a filter on 2 leaves two cells, and one on 2 and 3 leaves
    // three. The filter narrows what the view shows, not what the data holds.
    scroller->Filter(2);
    EXPECT_EQ(scroller->GetNumberOfCells(*view), 2);
    scroller->Filter(2, 3);
    EXPECT_EQ(scroller->GetNumberOfCells(*view), 3);
    EXPECT_EQ(_data->ChallengesList.size(), 4u) << "the held rows stay";

    _data->ChallengesList.clear();
    _data->DetailsIndex = 5;
    // With nothing held, the filter on two states leaves the remembered details row alone, while
    // the filter on one state resets it to -1. The order of the two calls matters, as the second
    // wipes the value the first must keep.
    scroller->Filter(2, 3);
    EXPECT_EQ(_data->DetailsIndex, 5);
    scroller->Filter(2);
    EXPECT_EQ(scroller->GetNumberOfCells(*view), 0);
    EXPECT_EQ(_data->DetailsIndex, -1);
}

} // namespace
