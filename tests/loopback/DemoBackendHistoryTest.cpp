/*
 * Uploads finished routines to the demo back end and checks what it makes of them: graphs, totals,
 * streaks, history and badges. Upload sends a routine with the device's wall clock and offset, and
 * the dashboard requests then read the results back as JSON. The fixture's clock stands at 13:00
 * UTC on 30 December 2026 and decides, together with the user's offset, which day is today.
 * Comparisons depend on the JSON type too, so a total expected as "18" must come as a string.
 */
#include "DemoBackendFixture.h"

namespace {

class DemoHistory : public DemoBackendFixture {
protected:
    // The upload the player sends when a routine ends; local is the device's wall clock.
    Reply Upload(const std::string& token, const std::string& local, int seconds, const std::string& offset = "-05:00:00",
                 int routine = 5001) {
        // datetime carries the wall clock marked with Z, and datetime_local the same time with its
        // offset. The cut to six characters turns "-05:00:00" into "-05:00", while timezone keeps
        // the full form.
        return Post("/api/routines/update", {{"routine_id", routine}, {"poses_completed", 3}, {"workout_length", seconds},
                                             {"pose_lengths", {30.0, 30.0}}, {"datetime", local + "Z"},
                                             {"datetime_local", local + offset.substr(0, 6)}, {"timezone", offset},
                                             {"language", 0}}, token);
    }
};

TEST_F(DemoHistory, TheDashboardCountsTheUploadedRoutinesOfTheUsersOwnWeek) {
    // The clock: 30 December 2026, 13:00 UTC, 8:00 in the morning at -05:00.
    const std::string token = SignedUp("ana@demo.invalid");
    const std::string other = SignedUp("bo@demo.invalid");
    Upload(token, "2026-12-27T18:00:00.0000000", 600);  // Sunday, 10 minutes
    Upload(token, "2026-12-29T09:00:00.0000000", 300);  // Tuesday, 5 minutes
    // 170 seconds are 2.83 minutes and count as 3. The streak is 2, Tuesday and Wednesday, because
    // Monday had no routine and cuts Sunday off.
    auto today = Upload(token, "2026-12-30T07:30:00.0000000", 170); // Wednesday, 3 minutes, early
    EXPECT_EQ(today.Body["earned_points"]["time"], 3);
    EXPECT_EQ(today.Body["earned_points"]["consecutive_days"], 2);
    // Another user's 100 minutes on the same day. They would show up in ana's Wednesday if the
    // sums were not kept apart by user.
    Upload(other, "2026-12-30T07:00:00.0000000", 6000);
    Upload(token, "2026-12-20T09:00:00.0000000", 120); // the week before

    const json week = Post("/api/dashboard/weekly", {{"date", "12/30/2026"}}, token).Body["data"];
    ASSERT_EQ(week["graph"].size(), 7u);
    const std::pair<const char*, int> days[] = {{"Sunday", 10}, {"Monday", 0}, {"Tuesday", 5}, {"Wednesday", 3},
                                                {"Thursday", 0}, {"Friday", 0}, {"Saturday", 0}};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(week["graph"][i]["day"], days[i].first);
        EXPECT_EQ(week["graph"][i]["minutes"], days[i].second) << days[i].first;
    }
    // The week runs from Sunday to Saturday and goes on across the turn of the year.
    EXPECT_EQ(week["graph"][0]["date"], "2026-12-27");
    EXPECT_EQ(week["graph"][6]["date"], "2027-01-02");
    EXPECT_EQ(week["consecutive_days"], 2);
    // This week is 10 + 5 + 3 = 18 minutes. The lifetime adds the 2 minutes of 20 December, and so
    // does the month below.
    EXPECT_EQ(week["statistics"]["current"]["time"], "18");
    EXPECT_EQ(week["statistics"]["lifetime"]["time"], "20");
    EXPECT_EQ(week["goal"]["time_by_day"], 15);

    const json month = Post("/api/dashboard/monthly", {{"date", "12/30/2026"}}, token).Body["data"];
    ASSERT_EQ(month["graph"].size(), 31u);
    // Index 19 is the 20th, as the graph starts with the 1st. Dates here are month first, unlike
    // those of the weekly graph.
    EXPECT_EQ(month["graph"][19]["date"], "12/20/2026");
    EXPECT_EQ(month["graph"][19]["minutes"], 2);
    EXPECT_EQ(month["statistics"]["current"]["time"], "20");

    const json history = Post("/api/dashboard/history", {{"offset", 0}, {"limit", 2}}, token).Body["data"];
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0]["date"], "2026-12-30 07:30:00") << "newest first, in the user's local time";
    EXPECT_EQ(history[0]["minutes"], 3);
    // ana has four uploads, so a page that starts at offset 4 is past the end and comes back
    // empty, not as an error.
    EXPECT_EQ(Post("/api/dashboard/history", {{"offset", 4}, {"limit", 2}}, token).Body["data"].size(), 0u);

    EXPECT_EQ(Get("/api/users/highest_consecutive_day", token).Body["amount"], 2);
    const json lifetime = Get("/api/dashboard/lifetime", token).Body;
    EXPECT_EQ(lifetime["time_worked_out"], "0h 20m");
    // Counts days with a routine: the 20th, 27th, 29th and 30th.
    EXPECT_EQ(lifetime["total_days"], "4");
    EXPECT_EQ(Get("/api/goals/get", token).Body["goal"]["current_minutes"], 3) << "today's minutes towards the goal";
}

TEST_F(DemoHistory, TheStreakIsTheUsersOwnTodayNotTheServers) {
    const std::string token = SignedUp("ana@demo.invalid");
    // 13:00 UTC is already 30 December in Tokyo, and still the 29th nowhere west of -13:00.
    Upload(token, "2026-12-28T21:00:00.0000000", 300, "09:00:00");
    EXPECT_EQ(Post("/api/dashboard/weekly", {{"date", "12/30/2026"}}, token).Body["data"]["consecutive_days"], 0)
        << "in Tokyo the 29th had no routine";
    // In Tokyo it is 22:00 on the 30th. The routines of the 28th and 29th count as 2 although
    // today has none yet, so a streak may end yesterday.
    Upload(token, "2026-12-29T21:00:00.0000000", 300, "09:00:00");
    EXPECT_EQ(Post("/api/dashboard/weekly", {{"date", "12/30/2026"}}, token).Body["data"]["consecutive_days"], 2);
    // Now it is the 31st there and the 30th stayed empty, so the streak falls to 0.
    Advance(std::chrono::hours{24});
    EXPECT_EQ(Get("/api/dashboard/lifetime", token).Body["consecutive_days"], "0") << "a day without a routine ends it";
}

TEST_F(DemoHistory, BadgesAreWonOnceAndAnUploadIsKeptOnce) {
    const std::string token = SignedUp("ana@demo.invalid");
    // One upload can win several badges. The second one, at 07:45, is just as early and wins
    // nothing, since both badges are already held.
    auto first = Upload(token, "2026-12-30T07:15:00.0000000", 200);
    std::vector<std::string> titles;
    for (const json& badge : first.Body["badges"]) titles.push_back(badge["title"]);
    EXPECT_EQ(titles, (std::vector<std::string>{"First Stretch", "Early Bird"}));
    EXPECT_EQ(Upload(token, "2026-12-30T07:45:00.0000000", 200).Body["badges"].size(), 0u) << "each badge is won once";
    EXPECT_EQ(ErrorOf(Upload(token, "2026-12-30T07:45:00.0000000", 200)), "822") << "the same upload again";

    const json badges = Post("/api/badges/user_badges", json::object(), token).Body["badges"];
    int won = 0;
    // A badge that is held has status 1 and the others add nothing, so the sum is the number won.
    for (const json& badge : badges) won += badge["status"].get<int>();
    EXPECT_EQ(won, 2);
    EXPECT_EQ(Post("/api/badges/top_badges", json::object(), token).Body["unlocked"].size(), 2u);

    StartBackend();
    // Two entries from three uploads: the repeated one, refused with 822, was not stored.
    EXPECT_EQ(Post("/api/dashboard/history", {{"offset", 0}, {"limit", 14}}, token).Body["data"].size(), 2u)
        << "a restart keeps the history";
    EXPECT_EQ(Post("/api/badges/top_badges", json::object(), token).Body["unlocked"].size(), 2u);
}

} // namespace
