/*
 * Feeds canned notice lists and unread counts to the connector behind _notices, then checks what
 * lands in _noticeData and what the slot is told. An answer is routed first and sent through
 * SendAndSettle, whose recorded calls are compared with the expected ones. The list test reads one
 * mixed list by index; the count test walks a table of answers.
 */
#include "ChallengeConnectorsFixture.h"

class InboxConnector : public ChallengeConnectorsFixture {
protected:
    // notices is the inside of the JSON array, so an empty text makes an empty list. The returned
    // reference points into _noticeData, so finish with one result before loading again.
    const std::vector<AppNotificationItem>& Load(const std::string& notices) {
        RouteJson("GET", "/api/notifications/get", R"({"notifications":[)" + notices + "]}");
        EXPECT_EQ(SendAndSettle([&] { _notices->Get(); }), std::vector<ChallengeTold>{ChallengeTold(true, "")});
        // Static, so the reference is still good after the return when Items holds nothing.
        static const std::vector<AppNotificationItem> none;
        return _noticeData->Items ? *_noticeData->Items : none;
    }
};

TEST_F(InboxConnector, NoticeTypeAndGroupFlagChooseTheFormRead) {
    // The number 9 without the group flag gives the short form, 9 with it the group form, and the
    // text "9" or the number 11 the full form. Dropping the bare string moves id 4 to index 3.
    const auto& items = Load(R"(
        {"id":1,"type":9,"is_group_challenge":false,"title":"T","description":"D","last_sentence_bold":true,
         "profilepic":"p.png","challenger_pic":"c.png","read_status":1,"challenge_id":5,"challenge_status":5,
         "members":[{"Email":"e"}],"is_leaderboard":true},
        {"id":2,"type":9,"is_group_challenge":true,"profilepic":"own.png","challenger_pic":"c.png","challenge_id":6,
         "challenge_status":5,"read_status":0,
         "members":[{"profilepic":"m1.png","Acceptance_Status":1},{"profilepic":"m2.png","Acceptance_Status":4},
                    {"profilepic":"m3.png","Acceptance_Status":0},{"profilepic":"m4.png","Acceptance_Status":"4"}]},
        {"id":3,"type":"9","is_group_challenge":false,"profilepic":"p.png","challenger_pic":"c.png","challenge_id":7,
         "challenge_status":2,"read_status":1,
         "members":[{"Email":"ana@example.org","Phone":"+1 5","username":"ana"},{"Email":"other"}],
         "is_leaderboard":1,"leaderboard_type":3,"leaderboard_period":2},
        "not a notice",
        {"id":4,"type":11})");
    ASSERT_EQ(items.size(), 4u) << "a notice that is no object is left out";

    const AppNotificationItem& shortForm = items[0];
    EXPECT_EQ(shortForm.NotificationType, 9);
    EXPECT_EQ(shortForm.Title, "T");
    EXPECT_EQ(shortForm.Description, "D");
    EXPECT_TRUE(shortForm.LastSentenceBold);
    EXPECT_EQ(shortForm.ProfileUrl, "p.png");
    EXPECT_EQ(shortForm.Challenger_Pic, "c.png");
    EXPECT_EQ(shortForm.IsRead, 1);
    // The entry does send challenge_id 5, members and is_leaderboard, so these defaults prove the
    // fields are skipped, not just absent.
    EXPECT_EQ(shortForm.ChallengeId, 0) << "the short form carries no challenge";
    EXPECT_EQ(shortForm.ChallengeStatus, 0);
    EXPECT_EQ(shortForm.MemberEmail, "");
    EXPECT_FALSE(shortForm.IsLeaderboard);

    const AppNotificationItem& group = items[1];
    EXPECT_TRUE(group.GroupChallenge);
    EXPECT_EQ(group.ChallengeId, 6);
    // challenge_status 5 goes to ChallengeType here while ChallengeStatus stays 0; the full form
    // puts its 2 in both.
    EXPECT_EQ(group.ChallengeType, 5);
    EXPECT_EQ(group.ChallengeStatus, 0);
    EXPECT_EQ(group.ProfileUrl, "");
    EXPECT_EQ(group.Challenger_Pic, "");
    // The notice's own picture comes first, then the members in answer order; m2 drops out, while
    // m4 with the text "4" stays.
    EXPECT_EQ(group.GroupMemberUrls, (std::vector<std::string>{"own.png", "m1.png", "m3.png", "m4.png"}))
        << "only the number 4 marks a member who said no";

    const AppNotificationItem& full = items[2];
    EXPECT_EQ(full.NotificationType, 9) << "a text type is read as its number but takes the full form";
    EXPECT_FALSE(full.GroupChallenge);
    EXPECT_EQ(full.ProfileUrl, "p.png");
    EXPECT_EQ(full.Challenger_Pic, "c.png");
    EXPECT_EQ(full.ChallengeId, 7);
    EXPECT_EQ(full.ChallengeType, 2);
    EXPECT_EQ(full.ChallengeStatus, 2);
    // Two members are sent; the contact fields come from the first.
    EXPECT_EQ(full.MemberEmail, "ana@example.org");
    EXPECT_EQ(full.MemberPhone, "+1 5");
    EXPECT_EQ(full.MemberName, "ana");
    EXPECT_TRUE(full.IsLeaderboard);
    EXPECT_EQ(full.LeaderboardType, 3);
    EXPECT_EQ(full.LeaderboardPeriod, 2);
    EXPECT_TRUE(full.GroupMemberUrls.empty());
    EXPECT_EQ(full.AdditionalInfo, "");

    EXPECT_EQ(items[3].MemberEmail, "") << "a full-form notice without members";
    EXPECT_EQ(items[3].Height(), 125.0f);

    EXPECT_TRUE(Load("").empty()) << "each list answer replaces the list";
}

TEST_F(InboxConnector, UnreadCountErrorCarriesItsNumberInTheMessage) {
    struct Case {
        const char* answer;
        ChallengeTold told;
    };
    // The last two numbers told are the count and the pending challenges. On an error the message
    // supplies the count ("3" or 6 is read as a number, plain words give 0), and pending stays 0
    // even when 2 was sent.
    const Case cases[] = {
        {R"({"count":4,"pending_challenges":"2"})", {true, "", "", 4, 2}},
        {R"({})", {true, "", "", 0, 0}},
        {R"({"error":"e","message":"Something went wrong"})", {false, "", "", 0, 0}},
        {R"({"error":"e","message":"3"})", {false, "", "", 3, 0}},
        {R"({"error":"e","message":6,"pending_challenges":2})", {false, "", "", 6, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        RouteJson("GET", "/api/notifications/get_unread_count", c.answer);
        EXPECT_EQ(SendAndSettle([&] { _notices->GetTotalUnread(); }), std::vector<ChallengeTold>{c.told});
    }
}
