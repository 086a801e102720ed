/*
 * Exercises what users of the demo back end see of each other: challenges, notices, badges and
 * leaderboards. The tests sign up several accounts, upload sessions dated around 30 December 2026
 * and read the effects through other accounts' tokens. Since boards, streaks and challenge points
 * all follow from the uploaded sessions, the dates and lengths chosen decide the expected numbers.
 * Time moves when a test calls Advance, and the last test builds its own back end in place of the
 * fixture's.
 */
#include "DemoBackendFixture.h"

#include <algorithm>

namespace {

class DemoSocial : public DemoBackendFixture {
protected:
    // Local time and UTC are the same here: one text is sent with "Z" and with "+00:00", and the
    // timezone is zero. The day a session counts for is therefore the day written in the test.
    Reply Upload(const std::string& token, const std::string& local, int seconds) {
        return Post("/api/routines/update", {{"routine_id", 1}, {"poses_completed", 3}, {"workout_length", seconds},
                                             {"datetime", local + "Z"}, {"datetime_local", local + "+00:00"},
                                             {"timezone", "00:00:00"}}, token);
    }
    // The status picks the tab: 0 holds pending challenges, 2 the active ones and 3 those that are
    // over.
    json Tab(const std::string& token, int status) {
        return Post("/api/challenge/get", {{"status", status}, {"limit", 10}, {"offset", 0}}, token).Body;
    }
    std::vector<std::string> NoticeTitles(const std::string& token) {
        std::vector<std::string> titles;
        // The reply is held in a variable because the loop walks a reference into its body;
        // looping straight over Get(...).Body[...] would leave that reference dangling before
        // C++23. Being const, the body must hold the "notifications" key, as a const lookup does
        // not add a missing one.
        const Reply reply = Get("/api/notifications/get", token);
        for (const json& notice : reply.Body["notifications"]) titles.push_back(notice["title"]);
        return titles;
    }
};

TEST_F(DemoSocial, AChallengeSentByOneUserIsAnsweredByTheOtherAndFollowsTheirHistories) {
    const std::string ana = SignedUp("ana@demo.invalid", "stretch123", "Ana");
    const std::string bo = SignedUp("bo@demo.invalid", "stretch123", "Bo");
    auto created = Post("/api/challenge/store_single", {{"name", "Desk breaks"}, {"start_date", ""}, {"minutes", 5}, {"weeks", 2},
                                                        {"days", 5}, {"frequency", 0}, {"opponent", "bo@demo.invalid"},
                                                        {"notes", "Before lunch"}, {"immediate", 1}}, ana);
    ASSERT_EQ(ErrorOf(created), "");
    EXPECT_NE(created.Body["challenge"]["ShareLink"].get<std::string>().find("code="), std::string::npos);
    // Naming oneself as the opponent is refused with a code of its own.
    EXPECT_EQ(ErrorOf(Post("/api/challenge/store_single", {{"name", "Me"}, {"minutes", 5}, {"weeks", 1}, {"days", 1},
                                                          {"opponent", "ana@demo.invalid"}}, ana)), "102");

    const json boPending = Tab(bo, 0);
    ASSERT_EQ(boPending["challenges"].size(), 1u);
    const json row = boPending["challenges"][0];
    EXPECT_EQ(row["Challenge_Name"], "Desk breaks");
    EXPECT_EQ(row["is_challenge_owner"], false);
    EXPECT_EQ(row["Max_Points"], 10);
    // The 14 counts both weeks in full, although the challenge asks for 5 days.
    EXPECT_EQ(row["total_days"], 14);
    EXPECT_EQ(Tab(ana, 0)["challenges"][0]["is_challenge_owner"], true) << "the owner waits on the pending tab too";
    // Comparing the whole list also shows that Bo got exactly one notice. The surname comes from
    // the fixture, as the test passes the first name alone.
    EXPECT_EQ(NoticeTitles(bo), std::vector<std::string>{"Ana Lee challenged you"});
    EXPECT_EQ(Get("/api/notifications/get_unread_count", bo).Body["pending_challenges"], 1);

    const int id = row["Challenge_Id"];
    EXPECT_EQ(ErrorOf(Post("/api/challenge/respond", {{"challenge_id", id}, {"status", 1}}, bo)), "");
    // Status 1 accepts, on a scale separate from the tabs' one. A second answer to the same
    // challenge is refused, so accepting cannot be repeated.
    EXPECT_EQ(ErrorOf(Post("/api/challenge/respond", {{"challenge_id", id}, {"status", 1}}, bo)), "129");
    EXPECT_TRUE(Tab(bo, 0)["challenges"].empty()) << "an accepted challenge leaves Pending";
    ASSERT_EQ(Tab(ana, 2)["challenges"].size(), 1u);
    EXPECT_EQ(NoticeTitles(ana).front(), "Bo Lee accepted your challenge");

    // Five minutes today is a challenge day: its points come with the upload, and the bar moves.
    auto upload = Upload(bo, "2026-12-30T12:00:00.0000000", 300);
    // The upload lasts 300 seconds, exactly the 5 minutes the challenge asks for. The second one,
    // half an hour later on the same day, is just as long and earns no challenge points.
    EXPECT_EQ(upload.Body["earned_points"]["challenge"], 10);
    EXPECT_EQ(Upload(bo, "2026-12-30T12:30:00.0000000", 300).Body["earned_points"]["challenge"], 0) << "once a day";
    const json active = Tab(ana, 2)["challenges"][0];
    for (const json& member : active["members"]) {
        // Skips the member listed first in Bo's pending row and the one marked as current in Ana's
        // view, which leaves Bo for the checks.
        if (member["user_id"] == row["members"][0]["user_id"] || member["member_current"] == true) continue;
        EXPECT_EQ(member["worked_out_days"], 1);
        EXPECT_EQ(member["can_get_nudge"], 0) << "Bo stretched today";
    }
    // The user id is 0 and the challenge id is given, and the nudge still reaches Ana.
    EXPECT_EQ(ErrorOf(Post("/api/notifications/nudge", {{"user_id", 0}, {"challenge_id", id}}, bo)), "");
    // Ana's inbox already holds the notice of Bo's acceptance, so finding the nudge in front shows
    // that the newest notice comes first.
    EXPECT_EQ(NoticeTitles(ana).front(), "Bo Lee nudged you");

    const json friends = Get("/api/challenge/get_friends", ana).Body["members"];
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0]["email"], "bo@demo.invalid");

    // Two weeks later it is over, and the one who stretched won.
    Advance(std::chrono::hours{24 * 15});
    // The 15 days are one more than the challenge's 14, so its last day has passed. Ana uploaded
    // nothing, which leaves Bo as the single winner.
    const json done = Tab(ana, 3)["challenges"];
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]["all_winners"].size(), 1u);
    EXPECT_EQ(Get("/api/home_screen", bo).Body["won_challenges"], 1);
}

TEST_F(DemoSocial, ABadgeWonReachesTheInbox) {
    const std::string ana = SignedUp("ana@demo.invalid");
    Upload(ana, "2026-12-30T12:00:00.0000000", 300);
    // The noon session matters to this exact list: by the badge rules tested in DemoProgressTest,
    // a start before 8:00 or from 22:00 would meet a second badge.
    EXPECT_EQ(NoticeTitles(ana), std::vector<std::string>{"You won the badge First Stretch"});
    EXPECT_EQ(Get("/api/notifications/get_unread_count", ana).Body["count"], 1);
    // Notification id 0 names no single notice, and the unread count still drops to 0.
    Post("/api/notifications/set_read", {{"notification_id", 0}, {"status", 1}}, ana);
    EXPECT_EQ(Get("/api/notifications/get_unread_count", ana).Body["count"], 0);
}

TEST_F(DemoSocial, BoardsRankEveryAccountByTheMeasureAndPeriodAsked) {
    // The sign-up order Ana, Bo, Cy is part of the test, because it settles the order of equal
    // values below.
    const std::string ana = SignedUp("ana@demo.invalid", "p", "Ana");
    const std::string bo = SignedUp("bo@demo.invalid", "p", "Bo");
    const std::string cy = SignedUp("cy@demo.invalid", "p", "Cy");
    // In minutes, Ana reaches 10 + 10 = 20 for both week and month, Cy 5 + 5 = 10, and Bo 20 + 1 =
    // 21 for the month but 0 for this week. Ana's upload on the 30th has to stay her latest, since
    // the old positions are worked out without it.
    Upload(ana, "2026-12-29T12:00:00.0000000", 600); // Tuesday of this week: 10 minutes
    Upload(bo, "2026-12-01T12:00:00.0000000", 1200); // earlier this month: 21 minutes in all
    Upload(bo, "2026-12-02T12:00:00.0000000", 60);
    Upload(cy, "2026-12-30T08:00:00.0000000", 300);
    Upload(cy, "2026-12-29T08:00:00.0000000", 300);
    Upload(ana, "2026-12-30T12:00:00.0000000", 600); // Ana's latest: the old position is the one before it
    struct Case {
        int type;
        int period;
        const char* key;
        std::vector<std::string> order;
        std::vector<int> values;
        int oldPosition;
        int newPosition;
    } cases[] = {
        // An equal value keeps the older account first.
        {2, 1, "minutes", {"Ana Lee", "Cy Lee", "Bo Lee"}, {20, 10, 0}, 1, 1},
        {2, 2, "minutes", {"Bo Lee", "Ana Lee", "Cy Lee"}, {21, 20, 10}, 2, 2},
        {3, 2, "unique_workouts", {"Ana Lee", "Bo Lee", "Cy Lee"}, {2, 2, 2}, 3, 1},
        {1, 1, "days", {"Ana Lee", "Cy Lee", "Bo Lee"}, {2, 2, 0}, 2, 1},
    };
    for (const auto& c : cases) {
        const std::string query = "/api/leaderboard/filter_leaderboard?type=" + std::to_string(c.type) + "&period=" +
                                  std::to_string(c.period) + "&date=2026-12-30 13:00:00";
        const json board = Get(query, ana).Body;
        std::vector<std::string> order;
        std::vector<int> values;
        for (const json& row : board["leaderboard"]) {
            order.push_back(row["user"]);
            values.push_back(row[c.key]);
            EXPECT_EQ(row["is_self"], row["user"] == "Ana Lee");
        }
        EXPECT_NE(board["message"].get<std::string>().find(c.type == 3 ? "workouts" : c.type == 2 ? "minutes" : "days"), std::string::npos);
        EXPECT_EQ(order, c.order) << query;
        EXPECT_EQ(values, c.values) << query;
        EXPECT_EQ(board["new_position"], c.newPosition) << query;
        EXPECT_EQ(board["old_position"], c.oldPosition) << query;
    }
    // An unknown measure is answered with errors instead of a board.
    EXPECT_EQ(Get("/api/leaderboard/filter_leaderboard?type=9&period=1&date=x", ana).Body.contains("errors"), true);
    const json top = Get("/api/leaderboard/consecutive_days_top_ten", bo).Body["leaderboard"];
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0]["days"], 2);
    // Bo's two days in a row ended on 2 December, so his run is over, yet he is still listed, in
    // last place.
    EXPECT_EQ(top[2]["user"], "Bo Lee");
    EXPECT_EQ(top[2]["is_self"], true);
    const json shares = Get("/api/leaderboard/consecutive_days_percentage", ana).Body["leaderboard"];
    // Two of the three accounts are counted: Ana and Cy, each with a run of two days up to today.
    // Both fall under Starter, hence 100 percent, which is sent as a string.
    EXPECT_EQ(shares["Total"], 2);
    EXPECT_EQ(shares["Starter"]["percentage"], "100");
    EXPECT_EQ(shares["current_user"], "Starter");
}

TEST_F(DemoSocial, ANewStateFileStartsWithTheDemosOwnUsersAndAChallengeWaitingForANewAccount) {
    // The server is ended before the back end attached to it is replaced, and the new pair is
    // joined by Attach before any request is made. The new back end reads the fixture's clock
    // through the lambda, so it keeps the fixture's date.
    _server.reset();
    _backend = std::make_shared<loopback::DemoBackend>(_folder->Path(), [this] { return _now.load(); });
    _server = std::make_unique<loopback::Server>();
    _backend->Attach(*_server, platform::Content::Path("demo"));
    const std::string ana = SignedUp("ana@demo.invalid");
    const json pending = Tab(ana, 0)["challenges"];
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]["Challenge_Name"], "Morning mobility");
    const json board = Get("/api/leaderboard/filter_leaderboard?type=2&period=1&date=2026-12-30 13:00:00", ana).Body;
    EXPECT_EQ(board["leaderboard"].size(), 5u) << "the demo's four users and the new one";
    EXPECT_EQ(board["leaderboard"][0]["user"], "Marta Ruiz");
    // The coach takes a challenge at once.
    auto coach = Post("/api/challenge/store_single", {{"name", "With the coach"}, {"minutes", 5}, {"weeks", 1}, {"days", 3},
                                                      {"opponent", "coach.ruvi@stretchcoach.invalid"}}, ana);
    EXPECT_EQ(ErrorOf(coach), "");
    // Ana's challenge is already active although nobody called respond for it.
    EXPECT_EQ(Tab(ana, 2)["challenges"].size(), 1u);
}

} // namespace
