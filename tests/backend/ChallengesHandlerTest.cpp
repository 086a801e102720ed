/*
 * Pins down how the challenge and inbox connectors build requests and read answers. Small builders
 * produce the JSON of a list page, the test server returns it, and the tests compare the slot
 * calls with the rows stored in the shared challenge data. The list tests rely on rows staying
 * between calls, so they either build on earlier pages or clear the list themselves. The
 * invitation tests also depend on engine time, because a repeated link is held back for a while.
 */
#include "ChallengeConnectorsFixture.h"

#include "platform/runtime/Engine.h"
#include "platform/store/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <regex>
#include <set>

namespace {

// Reduces rows to their ids in list order, so one comparison checks content, order and absence of
// duplicates.
std::vector<int> Ids(const std::vector<ChallengeItem>& rows) {
    std::vector<int> ids;
    for (const ChallengeItem& row : rows) ids.push_back(row.ChallengeId);
    return ids;
}

// The three totals differ on purpose: Page(5, ...) gives 5 pending, 105 active and 205 complete,
// which shows which one was read. The rows are pasted in as raw JSON, so a caller can also add an
// entry that is no object, such as 17.
std::string Page(int total, const std::string& rows) {
    return R"({"total_pending":)" + std::to_string(total) + R"(,"total_active":)" + std::to_string(total + 100) +
           R"(,"total_complete":)" + std::to_string(total + 200) + R"(,"challenges":[)" + rows + "]}";
}

// A one-to-one row with just enough fields for the tab filter, which looks at its status.
std::string Single(int id, int status) {
    return R"({"Challenge_Id":)" + std::to_string(id) + R"(,"status":)" + std::to_string(status) +
           R"(,"Challenge_Type":"SINGLE"})";
}

// A group challenge with the user's own member state, between two other members.
std::string Group(int id, int status, int ownState) {
    // The user's own entry stands second but has the highest progress, 0.9 against twice 0.5.
    // Sorting must therefore move it to the front, and the other two reveal whether ties keep
    // their order.
    return R"({"Challenge_Id":)" + std::to_string(id) + R"(,"status":)" + std::to_string(status) +
           R"(,"Challenge_Type":"GROUP","members":[{"user_id":1,"status":2,"progress":0.5},)" +
           R"({"user_id":2,"status":)" + std::to_string(ownState) + R"(,"member_current":true,"progress":0.9},)" +
           R"({"user_id":3,"status":2,"progress":0.5}]})";
}

} // namespace

class ChallengesConnector : public ChallengeConnectorsFixture {};

TEST_F(ChallengesConnector, EachRequestReachesTheBackEndAsSpecified) {
    // The invitation request takes its email from this stored preference; the call itself does not
    // pass one.
    platform::PlayerPrefs::SetString("email_id", "me@example.org");
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* method;
        const char* path;
        const char* body;
    };
    // Bodies are compared as exact text. Create's numbers 10, 2, 3, 4 come out as minutes,
    // frequency, days and weeks, not in the order of the JSON keys. An id of 0 is still a real id
    // and goes to the single address, whereas nullopt selects the group address and leaves the id
    // out. In the invitation query the leading ? is dropped, %2B becomes a plus and a plus becomes
    // a blank. A nudge to all shares its address with a single nudge and differs only in having no
    // body.
    const Case cases[] = {
        {"create", [&] { _challenges->Create("Run", "go", "", 10, 2, 3, 4, "o@example.org", 1); }, "POST",
         "/api/challenge/store_single",
         R"({"name":"Run","start_date":"","minutes":10,"weeks":4,"days":3,"frequency":2,"opponent":"o@example.org","notes":"go","immediate":1})"},
        {"create group", [&] { _challenges->CreateGroup("Team", "8/2/2025", 15, 3, 12); }, "POST",
         "/api/challenge/store_group",
         R"({"challengeName":"Team","start_date":"8/2/2025","minutes":15,"weeks":3,"challenge_id":12})"},
        {"list page", [&] { _challenges->Get(3, 2, 10); }, "POST", "/api/challenge/get",
         R"({"status":3,"limit":10,"offset":2})"},
        {"respond to one", [&] { _challenges->Respond(0, 4, false); }, "POST", "/api/challenge/respond",
         R"({"challenge_id":0,"status":4})"},
        {"respond to all groups", [&] { _challenges->Respond(std::nullopt, 2, true); }, "POST",
         "/api/challenge/respond_group", R"({"status":2})"},
        {"cancel", [&] { _challenges->Cancel(8); }, "POST", "/api/challenge/delete", R"({"challenge_id":8})"},
        {"friends", [&] { _challenges->GetFriends(); }, "GET", "/api/challenge/get_friends", ""},
        {"confirm invitation", [&] { _challenges->ConfirmNewChallenge("?code=ab%2Bc&user_from=J+Doe"); }, "POST",
         "/api/challenge/confirm_new_challenge",
         R"({"code":"ab+c","challenger":"J Doe","email":"me@example.org","accept_immediately":false})"},
        {"resend", [&] { _challenges->ResendNotification(5, 6); }, "POST", "/api/challenge/resend_push_notification",
         R"({"user_id":5,"challenge_id":6})"},
        {"rematch", [&] { _challenges->Rematch(7); }, "POST", "/api/challenge/rematch", R"({"challenge_id":7})"},
        {"inbox", [&] { _notices->Get(); }, "GET", "/api/notifications/get", ""},
        {"mark read", [&] { _notices->SetRead(); }, "POST", "/api/notifications/set_read", R"({"id":0,"read_status":1})"},
        {"unread count", [&] { _notices->GetTotalUnread(); }, "GET", "/api/notifications/get_unread_count", ""},
        {"nudge", [&] { _notices->Nudge(0, 9); }, "POST", "/api/notifications/nudge", R"({"user_id":0,"challenge_id":9})"},
        {"nudge all", [&] { _notices->NudgeAll(); }, "POST", "/api/notifications/nudge", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two nudge cases use the same method and path; without this the second would find two
        // requests.
        Server().ClearRequests();
        // The slot calls are ignored here, as only the request is under test.
        SendAndSettle(c.send);
        auto requests = Received(c.method, c.path);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Query, "");
        EXPECT_EQ(requests[0].Body, c.body);
        EXPECT_EQ(requests[0].Header("Accept"), "application/json");
        EXPECT_EQ(requests[0].Header("Authorization"), "Bearer old-token");
        // The header must appear once, also for the GET requests that carry no body.
        EXPECT_EQ(requests[0].HeaderCount("Content-Type"), 1u);
        EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    }
}

TEST_F(ChallengesConnector, RowReadsEveryFieldOfTheAnswer) {
    // The answer mixes forms on purpose: minutes "15", winner "8" and progress "12.5" are texts,
    // and the owner flag is the number 1. They must be read as numbers and as a boolean all the
    // same. One entry of members is a plain string.
    RouteJson("POST", "/api/challenge/get", R"({"total_complete":1,"challenges":[{
        "Challenge_Id":41,"Challenge_Name":"Spring","status":3,"status_readable":"Completed","notes":"n",
        "date_progress":12,"date_start":"August 2, 2025","date_end":"2025-08-30","minutes":"15","days_per_week":3,
        "weeks":4,"is_challenge_owner":1,"all_winners":[7,"8"],"Max_Points":20,"total_days":28,"days_left":0,
        "days_diff":2,"ShareLink":"https://link/41","Challenge_Type":"SINGLE",
        "members":[{"name":"Me","progress":"12.5","member_current":true,"user_id":7,"profilepic":"me.png",
                    "worked_out_days":9,"can_get_nudge":1,"status":3},
                   "not a member",
                   {"name":"Invited User","member_current":false,"user_id":8}]}]})");
    // Stops the test if the page was not accepted, since the checks below would then only repeat
    // that failure.
    ASSERT_EQ(SendAndSettle([&] { _challenges->Get(3, 0, 10); }), std::vector<ChallengeTold>{ChallengeTold(true, "", "", 1)});
    ASSERT_EQ(_challengeData->ChallengesList.size(), 1u);
    const ChallengeItem& row = _challengeData->ChallengesList[0];
    EXPECT_FALSE(row.NudgeItem);
    EXPECT_FALSE(row.PendingItem);
    EXPECT_EQ(row.ChallengeId, 41);
    EXPECT_EQ(row.ChallengeName, "Spring");
    EXPECT_EQ(row.ChallengeState, 3);
    EXPECT_EQ(row.ChallengeStatusReadable, "Completed");
    EXPECT_EQ(row.Notes, "n");
    EXPECT_EQ(row.PositionMarker, 12);
    EXPECT_EQ(row.StartDate, "August 2, 2025") << "dates stay the texts the back end sent";
    EXPECT_EQ(row.EndDate, "2025-08-30");
    EXPECT_EQ(row.Minutes, 15);
    EXPECT_EQ(row.Days, 3);
    EXPECT_EQ(row.Weeks, 4);
    EXPECT_TRUE(row.IsOwner);
    EXPECT_EQ(row.AllWinners, (std::vector<int>{7, 8}));
    EXPECT_EQ(row.MaxPoints, 20);
    EXPECT_EQ(row.TotalDays, 28);
    EXPECT_EQ(row.DaysLeft, 0);
    EXPECT_EQ(row.DaysDiff, 2);
    EXPECT_EQ(row.ResendUrl, "https://link/41");
    EXPECT_FALSE(row.GroupChallenge);
    // Tab 3 was asked, so the total comes from total_complete.
    EXPECT_EQ(_challengeData->TotalCount, 1);
    ASSERT_EQ(row.Members.size(), 2u) << "a member that is no object is left out";
    const ChallengeMember& me = row.Members[0];
    EXPECT_EQ(me.Name, "Me");
    EXPECT_FLOAT_EQ(me.Progress, 12.5f);
    EXPECT_TRUE(me.IsCurrentMember);
    EXPECT_EQ(me.Id, 7);
    EXPECT_EQ(me.ProfilePicUrl, "me.png");
    EXPECT_EQ(me.WorkedOutDays, 9);
    EXPECT_EQ(me.CanNudge, 1);
    EXPECT_EQ(me.ChallengeState, 3);
    // This was the third entry of the answer; it moves up to index 1 because the string before it
    // was left out.
    EXPECT_EQ(row.Members[1].Name, "Invited User");
    EXPECT_FALSE(row.Members[1].IsCurrentMember);
}

TEST_F(ChallengesConnector, PagesAreFilteredDeduplicatedAndMergedWithThePagesOwnCount) {
    // Pending tab, page 0: a one-to-one row in another state is not listed; a bad row alone is skipped.
    RouteJson("POST", "/api/challenge/get", Page(4, Single(1, 0) + "," + Single(2, 3) + ",17," + Single(3, 0)));
    // The count is the number of entries the server sent, 4, although only rows 1 and 3 are
    // stored. Row 2 has state 3 and the entry 17 is no object.
    EXPECT_EQ(SendAndSettle([&] { _challenges->Get(0, 0, 4); }), std::vector<ChallengeTold>{ChallengeTold(true, "", "", 4)});
    EXPECT_EQ(Ids(_challengeData->ChallengesList), (std::vector<int>{1, 3}));
    EXPECT_EQ(_challengeData->TotalCount, 4);

    // Page 1 overlaps page 0: two of three rows are held already or filtered out, the count is still 3.
    RouteJson("POST", "/api/challenge/get", Page(5, Single(3, 0) + "," + Single(4, 2) + "," + Single(5, 0)));
    // Row 3 is held already and row 4 has state 2, so only row 5 is added, while the slot is told
    // all 3 entries.
    EXPECT_EQ(SendAndSettle([&] { _challenges->Get(0, 1, 4); }), std::vector<ChallengeTold>{ChallengeTold(true, "", "", 3)});
    EXPECT_EQ(Ids(_challengeData->ChallengesList), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(_challengeData->TotalCount, 5);

    // Asking a page again adds nothing; an empty page reports 0 and keeps the list.
    RouteJson("POST", "/api/challenge/get", Page(5, Single(1, 0) + "," + Single(5, 0)));
    // Both rows are held by now, yet the count is 2: it tells the size of the page and not how
    // many rows were new.
    EXPECT_EQ(SendAndSettle([&] { _challenges->Get(0, 1, 4); }), std::vector<ChallengeTold>{ChallengeTold(true, "", "", 2)});
    RouteJson("POST", "/api/challenge/get", Page(5, ""));
    EXPECT_EQ(SendAndSettle([&] { _challenges->Get(0, 2, 4); }), std::vector<ChallengeTold>{ChallengeTold(true, "", "", 0)});
    EXPECT_EQ(Ids(_challengeData->ChallengesList), (std::vector<int>{1, 3, 5}));

    // The total follows the tab asked; an unknown tab leaves it.
    struct Total {
        int status;
        int expected;
    };
    // The order matters. Tab 2 reads 5 + 100 and tab 3 reads 5 + 200; tab 1 has no total of its
    // own, so the 205 from the step before must remain.
    for (const Total& t : {Total{2, 105}, Total{3, 205}, Total{1, 205}}) {
        RouteJson("POST", "/api/challenge/get", Page(5, ""));
        SendAndSettle([&] { _challenges->Get(t.status, 0, 4); });
        EXPECT_EQ(_challengeData->TotalCount, t.expected) << t.status;
    }
}

TEST_F(ChallengesConnector, GroupRowsGoToTheTabOfTheUsersOwnAnswer) {
    // The tab asked, the state of the challenge, the user's own member state, and whether and with
    // which state the row is stored. For a row that is not listed, listedState is not looked at.
    struct Case {
        const char* name;
        int asked;
        int challengeState;
        int ownState;
        bool listed;
        int listedState;
    };
    // Only a running group challenge, state 2, is sorted by the user's own answer. While that
    // answer is pending, 0, the row leaves the active tab and appears on the pending tab with its
    // state changed to 0. With an own state of 1 or 2 it is kept off the pending tab; with 4 it is
    // listed there and keeps state 2. Pending and completed groups are listed on whichever tab was
    // asked, and the completed tab takes a running one too.
    const Case cases[] = {
        {"active, user pending, on the active tab", 2, 2, 0, false, 0},
        {"active, user active, on the active tab", 2, 2, 2, true, 2},
        {"active, user pending, on the pending tab", 0, 2, 0, true, 0},
        {"active, user active, on the pending tab", 0, 2, 2, false, 0},
        {"active, user accepted, on the pending tab", 0, 2, 1, false, 0},
        {"active, user rejected, on the pending tab", 0, 2, 4, true, 2},
        {"pending on the active tab", 2, 0, 0, true, 0},
        {"completed on the pending tab", 0, 3, 3, true, 3},
        {"active on the completed tab", 3, 2, 0, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse id 60; a row left from the case before would count as already held and
        // hide the new one.
        _challengeData->ChallengesList.clear();
        RouteJson("POST", "/api/challenge/get", Page(1, Group(60, c.challengeState, c.ownState)));
        // The slot is told 1 even where the row is filtered out, as the count is that of the page.
        EXPECT_EQ(SendAndSettle([&] { _challenges->Get(c.asked, 0, 10); }), std::vector<ChallengeTold>{ChallengeTold(true, "", "", 1)});
        ASSERT_EQ(_challengeData->ChallengesList.size(), c.listed ? 1u : 0u);
        if (!c.listed) continue;
        const ChallengeItem& row = _challengeData->ChallengesList[0];
        EXPECT_TRUE(row.GroupChallenge);
        EXPECT_EQ(row.ChallengeState, c.listedState);
        // Highest progress first; equal progress keeps the answer's order.
        ASSERT_EQ(row.Members.size(), 3u);
        // Member 2 leads with 0.9; members 1 and 3 tie at 0.5 and stay as sent.
        EXPECT_EQ(row.Members[0].Id, 2);
        EXPECT_EQ(row.Members[1].Id, 1);
        EXPECT_EQ(row.Members[2].Id, 3);
    }

    // "group" in lower case is a one-to-one row, filtered by its own state.
    _challengeData->ChallengesList.clear();
    // The type is compared with its case, so this row falls under the one-to-one rule: state 2
    // does not belong on tab 0.
    RouteJson("POST", "/api/challenge/get", Page(1, R"({"Challenge_Id":61,"status":2,"Challenge_Type":"group"})"));
    SendAndSettle([&] { _challenges->Get(0, 0, 10); });
    EXPECT_TRUE(_challengeData->ChallengesList.empty());

    // A running group challenge that marks nobody as the user stays on the active tab only.
    const std::string unmarked = R"({"Challenge_Id":62,"status":2,"Challenge_Type":"GROUP","members":[{"user_id":1}]})";
    // This one route serves both calls below, so only the tab asked differs between them.
    RouteJson("POST", "/api/challenge/get", Page(1, unmarked));
    SendAndSettle([&] { _challenges->Get(0, 0, 10); });
    EXPECT_TRUE(_challengeData->ChallengesList.empty());
    SendAndSettle([&] { _challenges->Get(2, 0, 10); });
    EXPECT_EQ(Ids(_challengeData->ChallengesList), std::vector<int>{62});
}

TEST_F(ChallengesConnector, InvitationErrorsBecomeTextKeysOnlyForTheExactCodes) {
    // The error is kept as JSON source, quotes included, so the table can tell the text "128" from
    // the number 128.
    struct Case {
        const char* error; // as JSON
        ChallengeTold told;
    };
    // For the six known codes a text key replaces the server's message. An unknown code such as
    // 132, a bare number or a code with a leading blank keeps the message. The code is still
    // passed on in each case, the number 128 as the text "128".
    const Case cases[] = {
        {R"("128")", {false, "InfoPopup/FullChallengeMsg", "128"}},
        {R"("129")", {false, "InfoPopup/AlreadyResponded", "129"}},
        {R"("102")", {false, "InfoPopup/ChallengeYourself", "102"}},
        {R"("127")", {false, "InfoPopup/ChallengeCancelled", "127"}},
        {R"("130")", {false, "InfoPopup/ChallengeExpired", "130"}},
        {R"("131")", {false, "InfoPopup/ChallengeOver", "131"}},
        {R"("132")", {false, "Not this time", "132"}},
        {R"(128)", {false, "Not this time", "128"}}, // a number is no code
        {R"(" 128")", {false, "Not this time", " 128"}},
    };
    // Makes each link new, from code=1 to code=9. A repeated one would be held back and told as a
    // success without reaching the server.
    int link = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        RouteJson("POST", "/api/challenge/confirm_new_challenge",
                  std::string(R"({"error":)") + c.error + R"(,"message":"Not this time"})");
        EXPECT_EQ(SendAndSettle([&] { _challenges->ConfirmNewChallenge("code=" + std::to_string(++link)); }),
                  std::vector<ChallengeTold>{c.told});
    }
}

TEST_F(ChallengesConnector, SameInvitationWithinTwoSecondsIsAnsweredAtOnceAndADifferentOneIsSent) {
    RouteJson("POST", "/api/challenge/confirm_new_challenge", R"({"message":"ok"})");
    const ChallengeTold accepted{true, "ChallengeList/ChallengeAccepted", ""};
    // A held-back call is also told as a success, but with an empty text, which sets it apart from
    // a real acceptance.
    const ChallengeTold heldBack{true, "", ""};
    auto confirm = [&](const std::string& query) { return SendAndSettle([&] { _challenges->ConfirmNewChallenge(query); }); };
    auto sent = [&] { return Received("POST", "/api/challenge/confirm_new_challenge").size(); };

    // The connector was made just now: the first link still goes out.
    EXPECT_EQ(confirm("code=A&user_from=1"), std::vector<ChallengeTold>{accepted});
    EXPECT_EQ(sent(), 1u);
    platform::Engine::RunFrames(15, 0.1f); // 1.5 s
    EXPECT_EQ(confirm("code=A&user_from=1"), std::vector<ChallengeTold>{heldBack});
    // 3 s have passed since the link was sent but only 1.5 s since the last attempt. The held-back
    // call restarted the wait, so the limit runs from the latest attempt.
    platform::Engine::RunFrames(15, 0.1f); // 1.5 s after the held-back call: still held back
    EXPECT_EQ(confirm("code=A&user_from=1"), std::vector<ChallengeTold>{heldBack});
    EXPECT_EQ(sent(), 1u);
    // The link differs, so no waiting is needed, and from now on B is the one being remembered.
    EXPECT_EQ(confirm("code=B&user_from=1"), std::vector<ChallengeTold>{accepted}) << "another invitation";
    EXPECT_EQ(sent(), 2u);
    // 21 frames of 0.1 s make 2.1 s, just past the limit; 20 would sit right on it, where float
    // rounding could decide.
    platform::Engine::RunFrames(21, 0.1f);
    EXPECT_EQ(confirm("code=B&user_from=1"), std::vector<ChallengeTold>{accepted}) << "2 s later the same link is sent again";
    EXPECT_EQ(sent(), 3u);
}

TEST_F(ChallengesConnector, RematchPrefillsTheCreationFromTheFirstOpponent) {
    // The opponent list as JSON and the contact that should be filled in from it.
    struct Case {
        const char* opponent;
        const char* expected;
    };
    // Only the first opponent counts, and the email wins over the phone. An empty email falls back
    // to the phone, and an empty list leaves the contact empty instead of failing.
    const Case cases[] = {
        {R"([{"Email":"o@example.org","Phone":"+1 555"},{"Email":"x@example.org"}])", "o@example.org"},
        {R"([{"Email":"","Phone":"+1 555"}])", "+1 555"},
        {R"([])", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opponent);
        // The case before left this true, so without the reset the check below would prove nothing
        // after the first round.
        _challengeData->IsRematch = false;
        RouteJson("POST", "/api/challenge/rematch",
                  std::string(R"({"name":"Again","notes":"Harder","opponent":)") + c.opponent + "}");
        EXPECT_EQ(SendAndSettle([&] { _challenges->Rematch(3); }), std::vector<ChallengeTold>{ChallengeTold(true, "", "")});
        EXPECT_TRUE(_challengeData->IsRematch);
        EXPECT_EQ(_challengeData->Name, "Again");
        EXPECT_EQ(_challengeData->Notes, "Harder");
        EXPECT_EQ(_challengeData->SelectedEmailOrPhone, c.expected);
        // A fixed text, not taken from the answer, which carries no name for the opponent.
        EXPECT_EQ(_challengeData->SelectedFriendName, "Rematch!");
    }
}

TEST_F(ChallengesConnector, ResendFailsOnlyForTheNumberOne) {
    struct Case {
        const char* resend;
        bool success;
    };
    // Only the JSON number 1 means failure. The boolean true and the text "1" are not treated as
    // equal to it, and 0 and null are successes as well.
    const Case cases[] = {{"1", false}, {"true", true}, {R"("1")", true}, {"0", true}, {"null", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resend);
        RouteJson("POST", "/api/challenge/resend_push_notification",
                  std::string(R"({"resend":)") + c.resend + R"(,"message":"Already sent today"})");
        // The answer carries the message each time, but the slot gets it only on failure; a
        // success is told with an empty text.
        EXPECT_EQ(SendAndSettle([&] { _challenges->ResendNotification(1, 2); }),
                  std::vector<ChallengeTold>{ChallengeTold(c.success, c.success ? "" : "Already sent today")});
    }
}

TEST_F(ChallengesConnector, RecentPartnersGetFreshIdsAndTheirPhoneWithoutAnEmail) {
    // The three partners cover an email that is present, one that is empty and one that is
    // missing; the last two must fall back to the phone.
    RouteJson("GET", "/api/challenge/get_friends", R"({"members":[
        {"name":"Ana","email":"ana@example.org","phone":"+1 1","profilepic":"a.png"},
        {"name":"Ben","email":"","phone":"+1 2"},
        {"name":"Cy","phone":"+1 3"}]})");
    SendAndSettle([&] { _challenges->GetFriends(); });
    const auto& friends = _challengeData->FriendsList;
    // Has to stop the test on a mismatch, because the loop uses the same index for the three
    // expected contacts.
    ASSERT_EQ(friends.size(), 3u);
    const char* const expected[] = {"ana@example.org", "+1 2", "+1 3"};
    std::set<std::string> ids;
    for (std::size_t i = 0; i < friends.size(); ++i) {
        EXPECT_EQ(friends[i].EmailOrPhone, expected[i]);
        EXPECT_TRUE(friends[i].IsRecentFriend);
        // The chosen contact goes into EmailOrPhone alone; the Emails list stays empty even for
        // the partner who has an email.
        EXPECT_TRUE(friends[i].Emails.empty());
        // The pattern is that of a random, version 4 UUID: the third group starts with 4 and the
        // fourth with 8, 9, a or b. The answer holds no ids, so they are made on the client.
        EXPECT_TRUE(std::regex_match(friends[i].Id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
            << friends[i].Id;
        ids.insert(friends[i].Id);
    }
    EXPECT_EQ(friends[0].ContactName, "Ana");
    EXPECT_EQ(friends[0].PhotoUrl, "a.png");
    // A set drops duplicates, so a size of 3 proves that the ids differ from one another.
    EXPECT_EQ(ids.size(), 3u);
}
