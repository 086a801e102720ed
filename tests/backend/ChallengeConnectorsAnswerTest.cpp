/*
 * Runs the challenge and inbox requests through four outcomes in a fixed order: a 401, a
 * connection closed before the status, an "error" answer and a well-formed one. Before each
 * outcome MarkRecords fills the shared records with recognisable values. The three failures must
 * leave those values alone, while the well-formed answer may change them as the case describes.
 * The slot calls, the logout count and the posts to the log address are checked along the way, so
 * the steps depend on the order in which counters and requests are reset.
 */
#include "ChallengeConnectorsFixture.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

// Only the id matters to these tests; the other fields keep their defaults.
ChallengeItem RowWithId(int id) {
    ChallengeItem row;
    row.ChallengeId = id;
    return row;
}

} // namespace

class ChallengeConnectorAnswers : public ChallengeConnectorsFixture {
protected:
    // The marker values differ from what the answers in the table carry: id 99 against 1 or 5,
    // total 7 against 5, flags false against true. An unwanted write therefore shows up.
    void MarkRecords() {
        _challengeData->ChallengesList = {RowWithId(99)};
        _challengeData->TotalCount = 7;
        ContactItem marker;
        marker.ContactName = "marker";
        _challengeData->FriendsList = {marker};
        _challengeData->IsRematch = false;
        _challengeData->Name = "kept";
        _challengeData->Notes = "kept";
        _challengeData->SelectedEmailOrPhone = "kept";
        _challengeData->SelectedFriendName = "kept";
        _challengeData->ChallengeAcceptedOrRejected = false;
        AppNotificationItem notice;
        notice.Id = 99;
        _noticeData->Items = std::vector<AppNotificationItem>{notice};
    }
    void ExpectRecordsUnchanged() {
        // A failed ASSERT leaves only this helper, not the calling test. It is used for the sizes
        // because the next line indexes the list.
        ASSERT_EQ(_challengeData->ChallengesList.size(), 1u);
        EXPECT_EQ(_challengeData->ChallengesList[0].ChallengeId, 99);
        EXPECT_EQ(_challengeData->TotalCount, 7);
        ASSERT_EQ(_challengeData->FriendsList.size(), 1u);
        EXPECT_EQ(_challengeData->FriendsList[0].ContactName, "marker");
        EXPECT_FALSE(_challengeData->IsRematch);
        EXPECT_EQ(_challengeData->Name, "kept");
        EXPECT_EQ(_challengeData->SelectedEmailOrPhone, "kept");
        EXPECT_EQ(_challengeData->SelectedFriendName, "kept");
        EXPECT_FALSE(_challengeData->ChallengeAcceptedOrRejected);
        // Items is an optional, so it must hold a value before the lines below dereference it.
        ASSERT_TRUE(_noticeData->Items.has_value());
        ASSERT_EQ(_noticeData->Items->size(), 1u);
        EXPECT_EQ((*_noticeData->Items)[0].Id, 99);
    }
};

// Every request of both connectors meets 401, no connection, an "error" answer and a well-formed one.
TEST_F(ChallengeConnectorAnswers, EachRequestHandlesUnauthorizedNoConnectionErrorAndPayload) {
    int invitation = 0; // a new link each time, so the repeat guard never holds one back
    // One request with its good answer, the slot call expected for each outcome that reaches a
    // slot, and a check of the records after success. There is no field for 401, since no slot may
    // be called then.
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        std::function<void()> send;
        const char* answer;
        ChallengeTold success;
        std::function<void()> expectEffect;
        ChallengeTold error;
        ChallengeTold noConnection;
    };
    // Without a connection the slot gets a text key, not a message from the server.
    const ChallengeTold failedConnection{false, "ErrorPopup/ConnectionTimeout", ""};
    // For slots that have an error argument: the code of the answer comes along with its message.
    const ChallengeTold failedWithCode{false, "nope", "1202"};
    // For slots with only a flag and a text: the same answer yields the message, and the code has
    // nowhere to go.
    const ChallengeTold failed{false, "nope", ""};
    // The list case returns one row, so its slot is told a count of 1, while the total of 5 is
    // read from total_active because tab 2 was asked. The unread count has neither text nor code
    // in its slot, so both of its failures are told as false with two zeros. The invitation lambda
    // raises its number on each send, giving c1 to c4 over the four outcomes.
    const Case cases[] = {
        {"create", "POST", "/api/challenge/store_single",
         [&] { _challenges->Create("Run", "n", "", 10, 1, 3, 2, "o@example.org", 1); },
         R"({"challenge":{"ShareLink":"https://link/1"},"message":"created"})", {true, "https://link/1", ""},
         [] {}, failedWithCode, failedConnection},
        {"create group", "POST", "/api/challenge/store_group",
         [&] { _challenges->CreateGroup("Team", "3/1/2026", 10, 2, 0); }, R"({"sharelink":"https://link/g"})",
         {true, "https://link/g", ""}, [] {}, failedWithCode, failedConnection},
        {"list page", "POST", "/api/challenge/get", [&] { _challenges->Get(2, 0, 10); },
         R"({"total_active":5,"challenges":[{"Challenge_Id":1,"status":2}]})", {true, "", "", 1},
         [&] {
             // The new row joins the marker row 99 instead of replacing it: asking from offset 0
             // does not empty the list.
             ASSERT_EQ(_challengeData->ChallengesList.size(), 2u);
             EXPECT_EQ(_challengeData->ChallengesList[1].ChallengeId, 1);
             EXPECT_EQ(_challengeData->TotalCount, 5);
         },
         failedWithCode, failedConnection},
        {"respond", "POST", "/api/challenge/respond", [&] { _challenges->Respond(4, 1, false); }, R"({"message":"ok"})",
         {true, ""}, [&] { EXPECT_TRUE(_challengeData->ChallengeAcceptedOrRejected); }, failed, failedConnection},
        {"respond group", "POST", "/api/challenge/respond_group", [&] { _challenges->Respond(std::nullopt, 2, true); },
         R"({"message":"ok"})", {true, ""}, [&] { EXPECT_TRUE(_challengeData->ChallengeAcceptedOrRejected); }, failed,
         failedConnection},
        {"cancel", "POST", "/api/challenge/delete", [&] { _challenges->Cancel(4); }, R"({"message":"gone"})",
         {true, ""}, [] {}, failed, failedConnection},
        {"friends", "GET", "/api/challenge/get_friends", [&] { _challenges->GetFriends(); },
         R"({"members":[{"name":"Ana","email":"ana@example.org","profilepic":"a.png"}]})", {true, ""},
         [&] {
             // Unlike the challenge list, the friends are replaced: one entry remains, and it is
             // not the marker.
             ASSERT_EQ(_challengeData->FriendsList.size(), 1u);
             EXPECT_EQ(_challengeData->FriendsList[0].ContactName, "Ana");
         },
         failed, failedConnection},
        {"confirm invitation", "POST", "/api/challenge/confirm_new_challenge",
         [&] { _challenges->ConfirmNewChallenge("code=c" + std::to_string(++invitation) + "&user_from=7"); },
         R"({"message":"joined"})", {true, "ChallengeList/ChallengeAccepted", ""}, [] {}, failedWithCode,
         failedConnection},
        {"resend", "POST", "/api/challenge/resend_push_notification", [&] { _challenges->ResendNotification(3, 4); },
         R"({"resend":0})", {true, ""}, [] {}, failed, failedConnection},
        {"rematch", "POST", "/api/challenge/rematch", [&] { _challenges->Rematch(4); },
         R"({"name":"Again","notes":"n","opponent":[{"Email":"o@example.org"}]})", {true, "", ""},
         [&] {
             EXPECT_TRUE(_challengeData->IsRematch);
             EXPECT_EQ(_challengeData->Name, "Again");
         },
         failedWithCode, failedConnection},
        {"inbox", "GET", "/api/notifications/get", [&] { _notices->Get(); },
         R"({"notifications":[{"id":5,"type":0,"title":"t"}]})", {true, ""},
         [&] {
             // The inbox is replaced as well, so notice 99 gives way to notice 5.
             ASSERT_EQ(_noticeData->Items->size(), 1u);
             EXPECT_EQ((*_noticeData->Items)[0].Id, 5);
         },
         failed, failedConnection},
        {"mark read", "POST", "/api/notifications/set_read", [&] { _notices->SetRead(); }, R"({"message":"read"})",
         {true, ""}, [] {}, failed, failedConnection},
        {"unread count", "GET", "/api/notifications/get_unread_count", [&] { _notices->GetTotalUnread(); },
         R"({"count":3,"pending_challenges":2})", {true, "", "", 3, 2}, [] {}, {false, "", "", 0, 0},
         {false, "", "", 0, 0}},
        {"nudge", "POST", "/api/notifications/nudge", [&] { _notices->Nudge(3, 4); }, R"({"message":"Nudged"})",
         {true, "Nudged"}, [] {}, failed, failedConnection},
        {"nudge all", "POST", "/api/notifications/nudge", [&] { _notices->NudgeAll(); }, R"({"message":"Nudged all"})",
         {true, "Nudged all"}, [] {}, failed, failedConnection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts log posts since the last ClearRequests, so the number belongs to the current step
        // only where that step cleared first.
        auto logs = [&] { return Received("POST", "/api/log").size(); };

        MarkRecords();
        _logouts = 0;
        Server().ClearRequests();
        // A 401 must end in exactly one logout, with no slot call, no change to the records and no
        // log post.
        Server().Route(c.method, c.path, loopback::Answer::Json(R"({"error":"unauthorized"})", 401));
        EXPECT_TRUE(SendAndSettle(c.send).empty()) << "401";
        EXPECT_EQ(_logouts, 1);
        ExpectRecordsUnchanged();
        EXPECT_EQ(logs(), 0u);

        MarkRecords();
        // Routing the same method and path again puts this answer in place of the 401.
        Server().Route(c.method, c.path, loopback::Answer::CloseBeforeStatus());
        EXPECT_EQ(SendAndSettle(c.send), std::vector<ChallengeTold>{c.noConnection}) << "no connection";
        ExpectRecordsUnchanged();
        // Still the one logout from the 401 step: a lost connection does not log the user out.
        EXPECT_EQ(_logouts, 1);

        MarkRecords();
        // Cleared so that the single log post expected below can only come from this step.
        Server().ClearRequests();
        RouteJson(c.method, c.path, R"({"error":"1202","message":"nope"})");
        EXPECT_EQ(SendAndSettle(c.send), std::vector<ChallengeTold>{c.error}) << "error";
        ExpectRecordsUnchanged();
        // Must stop the test on failure, because the next line reads the first log request.
        ASSERT_EQ(logs(), 1u);
        EXPECT_EQ(nlohmann::json::parse(Received("POST", "/api/log")[0].Body)["error_code"], "1202");

        MarkRecords();
        Server().ClearRequests();
        RouteJson(c.method, c.path, c.answer);
        EXPECT_EQ(SendAndSettle(c.send), std::vector<ChallengeTold>{c.success}) << "well-formed";
        // Runs only after the slot was told, when the records already hold the answer.
        c.expectEffect();
        EXPECT_EQ(logs(), 0u);
        // Covers the requests since the clear in this step; a good answer needs no token refresh.
        // The logout count below is still the one from the 401 step.
        EXPECT_TRUE(Received("POST", "/api/token/refresh").empty());
        EXPECT_EQ(_logouts, 1);
    }
}
