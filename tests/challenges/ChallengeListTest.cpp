/*
 * Runs the challenge list against canned JSON pages and checks the requests it sends, the rows and
 * total it holds, its page number and its navigation. A test routes an answer, triggers a tab or
 * action, and calls Settle to let the request finish before looking. Routing a path again changes
 * the answer for later requests, which is how a following page or a changed outcome is played.
 * Request bodies are compared as whole lists, so an extra request fails a test as surely as a
 * wrong one.
 */
#include "challenges/ChallengeList.h"

#include "ChallengesFixture.h"
#include "backend/ChallengeData.h"
#include "challenges/ChallengeInfoPopup.h"
#include "challenges/ChallengesScrollerController.h"
#include "platform/ui/PointerEventData.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/ui/RecyclingListView.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The current member has status 0 and does not own the challenge, so two or more of these rows
// bring up the accept-all row.
std::string Invitation(int id) {
    return R"({"Challenge_Id":)" + std::to_string(id) +
           R"(,"status":0,"is_challenge_owner":false,"Challenge_Type":"SINGLE","members":[)"
           R"({"user_id":1,"status":0,"member_current":true},{"user_id":2,"status":1,"name":"Ann"}]})";
}

// The total is given apart from the ids, so a page can claim more rows than it carries.
std::string Page(int total, const std::vector<int>& ids) {
    std::string rows;
    for (int id : ids) rows += (rows.empty() ? "" : ",") + Invitation(id);
    return R"({"total_pending":)" + std::to_string(total) + R"(,"challenges":[)" + rows + "]}";
}

class ChallengeListTest : public ChallengesFixture {
protected:
    void SetUp() override {
        ChallengesFixture::SetUp();
        _object = platform::GameObject::CreateUI("ChallengeList");
        _list = _object->AddComponent<ChallengeList>();
        _list->Construct(*_container);
    }
    void TearDown() override {
        // The list is destroyed first, while what the base fixture set up is still in place.
        platform::Object::DestroyImmediate(_object);
        ChallengesFixture::TearDown();
    }
    void OpenPending() {
        _list->PendingTabChanged(true);
        Settle();
    }

    platform::GameObject* _object = nullptr;
    ChallengeList* _list = nullptr;
};

TEST_F(ChallengeListTest, PendingTabPutsOneAcceptAllRowOnTopAndCountsIt) {
    Route("/api/challenge/get", Page(3, {1, 2}));
    OpenPending();
    EXPECT_EQ(Bodies("/api/challenge/get"), (std::vector<std::string>{R"({"status":0,"limit":10,"offset":0})"}));
    ASSERT_EQ(_data->ChallengesList.size(), 3u);
    EXPECT_TRUE(_data->ChallengesList[0].PendingItem);
    // The server's 3 plus the accept-all row.
    EXPECT_EQ(_data->TotalCount, 4);

    // The next page adds its row below, without a second accept-all row.
    Route("/api/challenge/get", Page(3, {3}));
    _list->AddData();
    // The second answer brings its own total of 3, and the accept-all row is counted in once more,
    // giving 4 again rather than 5.
    Settle();
    EXPECT_EQ(_list->CurrentPage(), 1);
    ASSERT_EQ(_data->ChallengesList.size(), 4u);
    EXPECT_TRUE(_data->ChallengesList[0].PendingItem);
    EXPECT_FALSE(_data->ChallengesList[3].PendingItem);
    EXPECT_EQ(_data->TotalCount, 4);
}

// AddData moves on to page 1, and an answer without rows takes that back to 0, so a later try asks
// for the same page again. One invitation alone gets no accept-all row, so one row is held.
TEST_F(ChallengeListTest, EmptyNextPageStepsThePageBack) {
    Route("/api/challenge/get", Page(1, {1}));
    OpenPending();
    Route("/api/challenge/get", Page(1, {}));
    _list->AddData();
    Settle();
    EXPECT_EQ(_list->CurrentPage(), 0);
    EXPECT_EQ(_data->DetailsIndex, -1);
    EXPECT_EQ(_data->ChallengesList.size(), 1u);
}

TEST_F(ChallengeListTest, AnEmptyFirstPageIsTheNextPageAskedFor) {
    // The back end counts rows it does not send.
    Route("/api/challenge/get", Page(5, {}));
    OpenPending();
    // Stepping back from page 0 gives -1. The next AddData then moves to 0 and asks for offset 0,
    // so the first page is not skipped.
    EXPECT_EQ(_list->CurrentPage(), -1);
    Server().ClearRequests();
    Route("/api/challenge/get", Page(5, {1}));
    // The list's next-page step, as the end of a drag asks for it.
    _list->AddData();
    Settle();
    EXPECT_EQ(Bodies("/api/challenge/get"), (std::vector<std::string>{R"({"status":0,"limit":10,"offset":0})"}));
    EXPECT_EQ(_list->CurrentPage(), 0);
}

TEST_F(ChallengeListTest, AcceptAllSendsStateTwoAndAcceptOneSendsOne) {
    Route("/api/challenge/get", Page(2, {1, 2}));
    Route("/api/challenge/respond", R"({"message":"ok"})");
    OpenPending();
    // Forgets the request made by opening the tab, so the reloads counted below are those caused
    // by the two answers.
    Server().ClearRequests();
    _list->AcceptAll();
    Settle();
    // Challenge 5 is not among the held rows; the request is sent from the id alone.
    _list->Accept(5);
    Settle();
    EXPECT_EQ(Bodies("/api/challenge/respond"),
              (std::vector<std::string>{R"({"status":2})", R"({"challenge_id":5,"status":1})"}));
    // Each answer reloads the tab from its first page.
    EXPECT_EQ(Bodies("/api/challenge/get").size(), 2u);
}

// The card must wait for the answer. An error body leaves it hidden, and the same call with a good
// answer then shows it.
TEST_F(ChallengeListTest, AcceptShowsItsCardOnlyAfterSuccess) {
    Route("/api/challenge/get", Page(2, {1, 2}));
    Route("/api/challenge/respond", R"({"error":"129","message":"Already answered"})");
    OpenPending();
    _list->Accept(1);
    Settle();
    EXPECT_FALSE(_list->_info->gameObject()->activeSelf());

    Route("/api/challenge/respond", R"({"message":"ok"})");
    _list->Accept(1);
    Settle();
    ASSERT_TRUE(_list->_info->gameObject()->activeSelf());
    EXPECT_EQ(_list->_info->HeaderText(), "Challenge accepted");
    EXPECT_TRUE(_list->_info->Accepted());
}

TEST_F(ChallengeListTest, GroupAcceptReloadsWhenTheCardCloses) {
    Route("/api/challenge/get", Page(2, {1, 2}));
    Route("/api/challenge/respond_group", R"({"message":"ok"})");
    OpenPending();
    Server().ClearRequests();
    _list->AcceptGroup(9);
    Settle();
    // Settle has run and the response is in, yet no reload has been made: for a group it is tied
    // to closing the card, unlike the single accept, which reloads on the answer.
    EXPECT_TRUE(Bodies("/api/challenge/get").empty());
    _list->_info->Close();
    Settle();
    EXPECT_EQ(Bodies("/api/challenge/get").size(), 1u);
    EXPECT_FALSE(_list->_info->gameObject()->activeSelf());
}

TEST_F(ChallengeListTest, DetailsCatchUpStopsWhenPagesBringNoNewRow) {
    // Row 15's details were open, but the back end holds only the first page's rows, again and again.
    Route("/api/challenge/get", Page(30, {1, 2, 3}));
    OpenPending();
    // Remembers row 15 as the one whose details were opened, so reopening the tab tries to load
    // pages until that row is held.
    _list->Details(2, false, 15);
    Server().ClearRequests();
    _list->PendingTabChanged(true);
    Settle();
    // The total of 30 keeps promising more, so it cannot end the search; a page that adds nothing
    // must. Three invitations and the accept-all row make 4 rows, and 15 is clamped to index 3.
    // Repeated ids are not added twice, or the last index would be 6.
    EXPECT_EQ(Bodies("/api/challenge/get").size(), 2u) << "the first page, then one more that adds nothing";
    EXPECT_EQ(_data->DetailsIndex, -1);
    EXPECT_EQ(_list->ListPosition(), 3) << "the last row held";
}

// Values left from an earlier rematch or chosen friend must not leak into the new invitation. The
// contact becomes the word "unknown", while the name and picture are emptied.
TEST_F(ChallengeListTest, FriendButtonStartsAnOpenInvitationAfresh) {
    _data->IsRematch = true;
    _data->SelectedFriendName = "Ann";
    _data->SelectedPhoto = std::make_shared<platform::Picture>();
    _list->OnChallengeFriendClicked();
    EXPECT_FALSE(_data->IsRematch);
    EXPECT_EQ(_data->SelectedEmailOrPhone, "unknown");
    EXPECT_EQ(_data->SelectedFriendName, "");
    EXPECT_EQ(_data->SelectedPhoto, nullptr);
    ASSERT_EQ(_navigated.size(), 1u);
    EXPECT_EQ(_navigated[0].ScreenName, ScreenName::ChallengeCreate);
}

} // namespace

namespace {

TEST_F(ChallengeListTest, DragToTheEndAsksForTheNextPageWhileTheBackEndHoldsMore) {
    Route("/api/challenge/get", Page(30, {1, 2, 3}));
    OpenPending();
    ChallengesScrollerController* scroller = _list->_scroller.Get();
    ASSERT_NE(scroller, nullptr);
    auto* view = scroller->GetComponent<platform::RecyclingListView>();
    // Three invitations and the accept-all row.
    ASSERT_EQ(scroller->GetNumberOfCells(*view), 4);
    EXPECT_EQ(scroller->GetCellViewSize(*view, 0), 40.0f) << "the accept-all row";
    EXPECT_EQ(scroller->GetCellViewSize(*view, 1), 160.0f);

    Server().ClearRequests();
    // Halfway down, a reload must not ask for a page, even though the total says there are more
    // rows.
    view->SetNormalizedScrollPosition(0.5f);
    scroller->ReloadData();
    EXPECT_TRUE(Bodies("/api/challenge/get").empty()) << "not at the end yet";
    EXPECT_FALSE(scroller->LoadingNew);

    view->SetNormalizedScrollPosition(1.0f);
    platform::PointerEventData drag;
    view->OnBeginDrag(drag);
    view->OnEndDrag(drag);
    // The loading flag is set as soon as the drag ends and is cleared once the answer is in.
    EXPECT_TRUE(scroller->LoadingNew);
    EXPECT_EQ(scroller->PreviousLastIndex(), 4);
    Settle();
    // The offset counts pages, not rows: the second page is 1, with a limit of 10.
    EXPECT_EQ(Bodies("/api/challenge/get"), (std::vector<std::string>{R"({"status":0,"limit":10,"offset":1})"}));
    EXPECT_FALSE(scroller->LoadingNew);
    // The server repeats the same ids, so 4 rows are still held, and the remembered index 4 falls
    // back to 3.
    EXPECT_EQ(_list->ListPosition(), 3) << "the remembered row, clamped to the last row";

    // Switching tabs starts the remembered row again at the top.
    Route("/api/challenge/get", R"({"total_active":0,"challenges":[]})");
    _list->ActiveTabChanged(true);
    Settle();
    EXPECT_EQ(scroller->PreviousLastIndex(), 0);
}

} // namespace
