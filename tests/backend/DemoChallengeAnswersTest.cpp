/*
 * Runs the challenge and notice connectors against the demo routes loaded into the fixture's
 * server. One test reads the challenge list tab by tab and compares rows, dates and totals; the
 * other sends the remaining requests one at a time and expects a single success from each.
 * SendAndSettle returns the outcomes of the call it is given, so each request is judged by itself.
 */
#include "ChallengeConnectorsFixture.h"

#include "backend/BackendDates.h"
#include "loopback/DemoServer.h"
#include "platform/base/Content.h"

class DemoChallengeAnswers : public ChallengeConnectorsFixture {
protected:
    void SetUp() override {
        ChallengeConnectorsFixture::SetUp();
        loopback::DemoServer::LoadRoutes(Server(), platform::Content::Path("demo"));
    }
};

// Each tab of the demo list holds as many rows as its total, so the list asks no second page.
TEST_F(DemoChallengeAnswers, EachTabListsItsOwnRowsAndItsTotal) {
    // The status is what the list request asks for; the ids are the expected rows, in the order of
    // the answer.
    struct Tab {
        int status;
        std::vector<int> ids;
    };
    const Tab tabs[] = {{0, {101, 102, 105}}, {2, {103, 106}}, {3, {104}}};
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.status);
        // Emptied for each tab, so the ids gathered below belong to this tab whether the connector
        // adds to the list or replaces it.
        _challengeData->ChallengesList.clear();
        auto told = SendAndSettle([&] { _challenges->Get(tab.status, 0, 10); });
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].success);
        std::vector<int> ids;
        for (const ChallengeItem& row : _challengeData->ChallengesList) {
            ids.push_back(row.ChallengeId);
            // A pending group row starts with the English month name its cell translates.
            const bool monthNamed = row.GroupChallenge && row.ChallengeState == 0;
            // The check works both ways: a start date led by a month name must fail to parse, and
            // any other must parse. The end date below has to parse for either kind.
            EXPECT_EQ(BackendDates::Parse(row.StartDate).has_value(), !monthNamed) << row.StartDate;
            EXPECT_TRUE(BackendDates::Parse(row.EndDate).has_value()) << row.EndDate;
            EXPECT_EQ(row.Members.size() >= 2, true) << row.ChallengeId;
        }
        EXPECT_EQ(ids, tab.ids);
        // The total equals the rows of the tab, for example 3 for status 0 and 1 for status 3.
        EXPECT_EQ(_challengeData->TotalCount, static_cast<int>(tab.ids.size()));
    }
}

TEST_F(DemoChallengeAnswers, EveryOtherRequestSucceeds) {
    // The request is stored as a function and sent only inside the loop, where its name is on the
    // trace.
    struct Case {
        const char* name;
        std::function<void()> send;
    };
    const Case cases[] = {
        {"create", [&] { _challenges->Create("Run", "", "", 10, 1, 3, 2, "unknown", 1); }},
        {"create group", [&] { _challenges->CreateGroup("Team", "3/1/2026", 10, 2, 0); }},
        {"respond", [&] { _challenges->Respond(101, 1, false); }},
        {"respond group", [&] { _challenges->Respond(std::nullopt, 2, true); }},
        {"cancel", [&] { _challenges->Cancel(102); }},
        {"friends", [&] { _challenges->GetFriends(); }},
        {"confirm", [&] { _challenges->ConfirmNewChallenge("code=DEMO105&user_from=4"); }},
        {"resend", [&] { _challenges->ResendNotification(2, 101); }},
        {"rematch", [&] { _challenges->Rematch(104); }},
        {"inbox", [&] { _notices->Get(); }},
        {"mark read", [&] { _notices->SetRead(); }},
        {"unread", [&] { _notices->GetTotalUnread(); }},
        {"nudge", [&] { _notices->Nudge(3, 103); }},
        {"nudge all", [&] { _notices->NudgeAll(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settling after each case ties its outcome to its name; sent together, a failure could
        // not be placed.
        auto told = SendAndSettle(c.send);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].success);
    }
    // The models are read after the whole loop, so what one case filled must not be emptied by a
    // later one, such as the friends by the requests after them.
    EXPECT_EQ(_challengeData->FriendsList.size(), 3u);
    EXPECT_EQ(_challengeData->SelectedEmailOrPhone, "mara.lind@example.org");
    // An unset optional stops the test here, before its size is read.
    ASSERT_TRUE(_noticeData->Items.has_value());
    EXPECT_EQ(_noticeData->Items->size(), 6u); // with the expired challenge that leads to the creation
    EXPECT_TRUE(Received("POST", "/api/log").empty());
}
