/*
 * Checks how the leaderboard connector turns streak, filtered and category answers into rows,
 * points, positions and ranges in the shared board model. Most tests send one written answer
 * through the fixture's Run and read the model afterwards. The last two look at timing instead:
 * which callback hears an answer, and which of two filtered answers may fill the board when they
 * arrive out of order.
 */
#include "BoardsFixture.h"

#include "support/AnswerGate.h"
#include "support/PumpUntil.h"

#include <string>

namespace {

// A filtered answer with the given message, positions and count of rows (the user's row is the second).
std::string Filtered(const std::string& message, int newPosition, int oldPosition, int rows) {
    // Each figure of a row has its own hundred, so a value shows which key it came from: row 2 has
    // 102 days, 202 minutes and 302 unique workouts. With fewer than two rows there is no row of
    // the user.
    std::string list;
    for (int i = 1; i <= rows; ++i) {
        if (i > 1) list += ",";
        list += R"({"placement":)" + std::to_string(i) + R"(,"user":"u)" + std::to_string(i) + R"(","days":)" +
                std::to_string(100 + i) + R"(,"minutes":)" + std::to_string(200 + i) + R"(,"unique_workouts":)" +
                std::to_string(300 + i) + R"(,"is_self":)" + (i == 2 ? "true" : "false") + "}";
    }
    // The message goes in as raw JSON, so a caller brings the quotes itself and can also pass an
    // array.
    return R"({"message":)" + message + R"(,"leaderboard":[)" + list + R"(],"new_position":)" +
           std::to_string(newPosition) + R"(,"old_position":)" + std::to_string(oldPosition) + "}";
}

} // namespace

class LeaderboardsHandlerTest : public BoardsFixture {
protected:
    // The request is the same each time and only the answer varies. Run's result is dropped here;
    // a test that needs the outcome reads it from _told.
    void Filter(const std::string& answer) {
        Run("GET", "/api/leaderboard/filter_leaderboard", answer,
            [&] { _leaderboards->GetTopTenLeaderbordByFilter(1, 1, "2026-03-02 00:00:00"); });
    }
};

TEST_F(LeaderboardsHandlerTest, StreakRowsCarryTheMediaAddressAndAMissingPlacementIsZero) {
    // The second row has a null placement and sends its days and its own-row mark as text; the
    // last row lacks placement, picture and mark altogether.
    const char* const answer = R"({"leaderboard":[
        {"placement":1,"user":"Ann","pic":"users/ann.jpg","days":41,"is_self":false},
        {"placement":null,"user":"Bo","pic":"users/bo.jpg","days":"12","is_self":"true"},
        "not a row",
        {"user":"Cy","days":3}]})";
    auto told = Run("GET", "/api/leaderboard/consecutive_days_top_ten", answer, [&] { _leaderboards->GetTopTen(); });
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].success);
    const auto& rows = _boards->Members;
    ASSERT_EQ(rows.size(), 3u) << "the element that is no row is skipped, not the page";
    EXPECT_EQ(rows[0].Name, "Ann");
    // The answer holds a relative picture path, and the connector puts the media address in front
    // of it.
    EXPECT_EQ(rows[0].Url, Media + "users/ann.jpg");
    EXPECT_EQ(rows[0].Placement, 1);
    EXPECT_EQ(rows[0].Index, 1);
    EXPECT_EQ(rows[0].Days, 41);
    EXPECT_FALSE(rows[0].Is_Self);
    EXPECT_EQ(rows[1].Placement, 0);
    EXPECT_EQ(rows[1].Days, 12);
    EXPECT_TRUE(rows[1].Is_Self);
    EXPECT_EQ(rows[2].Placement, 0);
    // Index follows the placement and not the position in the list: this third row gets 0, as it
    // has no placement.
    EXPECT_EQ(rows[2].Index, 0);
}

TEST_F(LeaderboardsHandlerTest, FilteredRowsAreValuedByTheKeyTheMessageNames) {
    struct Case {
        const char* message;
        int value; // of the user's row
    };
    // A message with "workouts" selects 302 even when "minutes" stands there too, "minutes"
    // without it selects 202, and the other messages here fall back to the days, 102.
    const Case cases[] = {
        {R"("Top by unique workouts and minutes")", 302},
        {R"("Top by minutes")", 202},
        {R"("Top by streak")", 102},
        {R"("Top by Minutes")", 102}, // case-sensitive
        {R"(["workouts"])", 302},      // the message's JSON text counts, whatever its type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Filter(Filtered(c.message, 2, 2, 4));
        ASSERT_EQ(_boards->Members.size(), 4u);
        EXPECT_EQ(_boards->Members[1].Days, c.value);
        // The points are taken from the row marked as the user's own, so they equal the value
        // chosen for that row.
        EXPECT_EQ(_boards->Points, c.value);
        // The flag is set even though the place does not change, as both positions sent are 2.
        EXPECT_TRUE(_boards->PlayAnimation);
    }
}

// The old position never lies beyond the rows: the screen puts the user's row back there before the move.
TEST_F(LeaderboardsHandlerTest, PositionFixesKeepTheOldPlaceInsideTheRows) {
    struct Case {
        int newPosition, oldPosition, rows;
        int expectedOld;
    };
    // An old place of 0 becomes the row count when there is a new place, so 4 from 0 in 10 starts
    // at 10, and with no rows the result is 0. An old place beyond the rows becomes the new one:
    // 11 in 10 rows gives 1. An old place of 10 in 10 rows is still inside and stays, and with
    // both places 0 nothing changes.
    const Case cases[] = {
        {4, 0, 10, 10}, // no place before: moves up from the end
        {3, 25, 10, 3}, // old place outside the rows: no move
        {0, 0, 10, 0},  {2, 7, 10, 7}, {5, 10, 10, 10}, {1, 11, 10, 1}, {3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.newPosition) + " from " + std::to_string(c.oldPosition) + " in " +
                     std::to_string(c.rows));
        Filter(Filtered(R"("minutes")", c.newPosition, c.oldPosition, c.rows));
        // The new position is passed on as sent, even in the last case, where it is 3 and there
        // are no rows.
        EXPECT_EQ(_boards->NewPosition, c.newPosition);
        EXPECT_EQ(_boards->OldPosition, c.expectedOld);
    }
}

TEST_F(LeaderboardsHandlerTest, FilteredAnswerWithoutOwnRowKeepsThePointsAndSingularErrorIsNoFailure) {
    // The row below has no own-row mark, so nothing may replace this seeded value.
    _boards->Points = 77;
    Filter(R"({"error":"ignored","message":"minutes","leaderboard":[{"user":"a","minutes":5}],"new_position":1})");
    ASSERT_EQ(_told.size(), 1u);
    EXPECT_TRUE(_told[0].success) << "only \"errors\" marks a failure of these services";
    EXPECT_EQ(_boards->Points, 77);
    // The answer has no old position; the result is 1, which is here both the row count and the
    // new position.
    EXPECT_EQ(_boards->OldPosition, 1);
}

TEST_F(LeaderboardsHandlerTest, CategoriesGiveRangesSharesAndTheUsersRange) {
    // Shares and ranges come in two parts joined by name: "leaderboard" maps a name to its
    // percentage, and "meta" lists the names with their limits. "Legend" has no share, one element
    // has no name, and the last is a bare number.
    const char* const answer = R"({"leaderboard":{"Total":0,"Starter":{"percentage":"40.5"},
        "Regular":{"percentage":12},"current_user":"Regular"},
        "meta":[{"name":"Starter","min":1,"max":6},{"name":"Regular","min":30,"max":null},
                {"name":"Legend","min":"100"},{"min":2},7]})";
    auto told = Run("GET", "/api/leaderboard/consecutive_days_percentage", answer,
                    [&] { _leaderboards->GetLeaderboardCategories(); });
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].success) << "a total of 0 is a total";
    const auto& categories = _boards->Categories;
    ASSERT_EQ(categories.size(), 4u) << "only the element that is no object is skipped";
    EXPECT_EQ(categories[0].Name, "Starter");
    EXPECT_EQ(categories[0].Percent, "40.5");
    EXPECT_EQ(categories[0].MinMax, "1-6");
    EXPECT_EQ(categories[1].Percent, "12");
    // A null upper limit gives an open range, "30+", and so does a missing one, as "100+" and "2+"
    // show below.
    EXPECT_EQ(categories[1].MinMax, "30+");
    EXPECT_EQ(categories[2].Percent, "");
    EXPECT_EQ(categories[2].MinMax, "100+");
    // An object without a name still becomes a category, with an empty name and no share, so the
    // count is 4.
    EXPECT_EQ(categories[3].Name, "");
    EXPECT_EQ(categories[3].Percent, "");
    EXPECT_EQ(categories[3].MinMax, "2+");
    EXPECT_EQ(_boards->UserCategory, "Regular");

    const std::string withoutTotal = R"({"leaderboard":{"Total":null,"current_user":"Starter"},"meta":[{"name":"a"}]})";
    told = Run("GET", "/api/leaderboard/consecutive_days_percentage", withoutTotal,
               [&] { _leaderboards->GetLeaderboardCategories(); });
    // A null total makes the answer a failure, and the whole answer text is handed on as the
    // message.
    EXPECT_EQ(told, (std::vector<BoardTold>{{false, withoutTotal, 0}}));
    EXPECT_TRUE(_boards->Categories.empty());
    // The failure empties the categories but keeps the user's earlier range; "Starter" from the
    // failed answer is not taken over.
    EXPECT_EQ(_boards->UserCategory, "Regular");
}

// A slot is read when the answer arrives: a second caller who sets it before the first answer is
// told of both answers, and the first caller of none.
TEST_F(LeaderboardsHandlerTest, SecondCallerWhoResetsTheSlotHearsBothAnswers) {
    RouteJson("GET", "/api/leaderboard/consecutive_days_top_ten", R"({"leaderboard":[]})");
    std::vector<bool> first, second;
    // Nothing is settled between the two requests, so this callback is already replaced when the
    // first answer is handled.
    _leaderboards->OnGetTopTenResponse = [&](bool success, const std::string&) { first.push_back(success); };
    _leaderboards->GetTopTen();
    _leaderboards->OnGetTopTenResponse = [&](bool success, const std::string&) { second.push_back(success); };
    _leaderboards->GetTopTen();
    Settle();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<bool>{true, true}));
    // Both requests reached the server, so the two calls to the second callback are two answers
    // and not one told twice.
    EXPECT_EQ(Received("GET", "/api/leaderboard/consecutive_days_top_ten").size(), 2u);
}

TEST_F(LeaderboardsHandlerTest, FilteredAnswerToAnEarlierRequestIsDroppedWhenItComesLate) {
    // The route below holds a reference to the gate, so the gate has to live for as long as an
    // answer may be waiting in it.
    testsupport::AnswerGate gate;
    // Five rows against three let the final size of the board tell which answer filled it.
    const std::string earlier = Filtered(R"("minutes")", 0, 0, 5);
    const std::string later = Filtered(R"("minutes")", 0, 0, 3);
    Server().Route("GET", "/api/leaderboard/filter_leaderboard",
                   [&gate, earlier, later](const loopback::RecordedRequest& request) {
                       // The request of type 2 is held back at the gate, while any other is
                       // answered at once.
                       if (request.Query.find("type=2") != std::string::npos)
                           return gate.Hold(loopback::Answer::Json(earlier))(request);
                       return loopback::Answer::Json(later);
                   });
    int told = 0;
    _leaderboards->OnGetTopTenLeaderbordByFilterResponse = [&told](bool, const std::string&) { ++told; };
    _leaderboards->GetTopTenLeaderbordByFilter(2, 1, "2026-03-02 00:00:00");
    // Waits until the first request is held at the server. Without this the second could overtake
    // it on the way, and the test would not have a fixed order.
    ASSERT_TRUE(testsupport::PumpUntil([&gate] { return gate.Held() == 1; }));
    _leaderboards->GetTopTenLeaderbordByFilter(3, 1, "2026-03-02 00:00:00");
    ASSERT_TRUE(testsupport::PumpUntil([&told] { return told == 1; }));
    // The held answer is let go only after the later one has been told. Settle then gives it time
    // to arrive, so that a wrong delivery would show in the checks below.
    gate.Release();
    Settle();
    // The late answer does not reach the callback at all, neither as a success nor as a failure.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(_boards->Members.size(), 3u) << "the rows of the later request stay";
}
