/*
 * Drives the demo back end over HTTP as the app would, saving a user's profile, goal and
 * favourites and reading them back. The tests sign up accounts, keep the token each gets and pass
 * it with later requests. The profile and goal tests call StartBackend between writing and
 * reading, so the values and the tokens both have to outlast that call. Error codes are compared
 * as strings, with an empty one meaning the request was accepted.
 */
#include "DemoBackendFixture.h"

namespace {

class DemoProfile : public DemoBackendFixture {
protected:
    // The profile save as the app sends it: form fields, the empty ones left out.
    Reply SaveProfile(const std::string& token, const std::vector<std::pair<std::string, std::string>>& fields) {
        // A profile save is multipart, so it is built by hand here. Each field opens with two
        // dashes and the boundary named in the header, and the closing line adds two more dashes
        // to end the form. A failed connection gives a default Reply. A body that is not JSON
        // becomes a discarded value instead of an exception.
        httplib::Client client("127.0.0.1", _server->Port());
        std::string body;
        for (const auto& [name, value] : fields)
            body += "--b0undary\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
        body += "--b0undary--\r\n";
        auto answer = client.Post("/api/users/update", {{"Authorization", "Bearer " + token}}, body,
                                  "multipart/form-data; boundary=b0undary");
        if (!answer) return {};
        return {answer->status, json::parse(answer->body, nullptr, false)};
    }
};

TEST_F(DemoProfile, ASavedProfileComesBackAsTyped) {
    const std::string token = SignedUp("ana@demo.invalid");
    auto saved = SaveProfile(token, {{"firstname", "Rosa"}, {"lastname", "Park"}, {"username", "rosa"}, {"height", "64"},
                                     {"weight", "140"}, {"gender", "female"}, {"birthdate", "1991-04-02"}, {"unit_type", "imperial"}});
    EXPECT_EQ(ErrorOf(saved), "");
    StartBackend();
    const json user = Get("/api/users/getmyprofile", token).Body["user"];
    const std::pair<const char*, const char*> expected[] = {
        {"firstname", "Rosa"}, {"lastname", "Park"}, {"username", "rosa"}, {"height", "64"}, {"weight", "140"},
        {"unit_type", "imperial"}, {"birthdate", "1991-04-02"}, {"email", "ana@demo.invalid"}};
    // Height and weight are compared as strings: a JSON number 64 would not equal "64" and would
    // fail here.
    for (const auto& [key, value] : expected) EXPECT_EQ(user[key], value) << key;

    const std::string other = SignedUp("bo@demo.invalid");
    // "ROSA" clashes with the saved "rosa", so user names are unique regardless of case. A taken
    // email address has a code of its own.
    EXPECT_EQ(ErrorOf(SaveProfile(other, {{"username", "ROSA"}})), "1201");
    EXPECT_EQ(ErrorOf(SaveProfile(other, {{"email", "ana@demo.invalid"}})), "1210");
    auto moved = SaveProfile(other, {{"email", "bo.new@demo.invalid"}});
    EXPECT_EQ(moved.Body["update_email"], 1) << "a new address is confirmed before the next sign-in";
    EXPECT_EQ(ErrorOf(Post("/api/login", {{"email", "bo.new@demo.invalid"}, {"password", "stretch123"}})), "001");
}

TEST_F(DemoProfile, TheGoalIsKeptAndAnExistingOneIsUpdatedNotAddedAgain) {
    const std::string token = SignedUp("ana@demo.invalid");
    const json fresh = Get("/api/goals/get", token).Body["goal"];
    EXPECT_EQ(fresh["time_by_day"], 15);
    const json goal = {{"stretch_status", 1}, {"time_by_day", 20}, {"days_per_week", 5}, {"current_minutes", 0},
                       {"goal_reached", 0}, {"set_goal", 0}};
    EXPECT_EQ(ErrorOf(Post("/api/goals/add", goal, token)), "");
    EXPECT_NE(ErrorOf(Post("/api/goals/add", goal, token)), "") << "the app updates an existing goal instead";
    json changed = goal;
    changed["time_by_day"] = 25;
    EXPECT_EQ(ErrorOf(Post("/api/goals/update", changed, token)), "");
    // The refused update still carries time_by_day 25 from the accepted one, so the reads below
    // show days_per_week staying at 5 after the refusal.
    changed["days_per_week"] = 9;
    EXPECT_NE(ErrorOf(Post("/api/goals/update", changed, token)), "");
    StartBackend();
    const json kept = Get("/api/goals/get", token).Body["goal"];
    EXPECT_EQ(kept["time_by_day"], 25);
    // Every request sent set_goal as 0, yet it reads back as 25, the same as time_by_day; the
    // value sent is not what is kept.
    EXPECT_EQ(kept["set_goal"], 25);
    EXPECT_EQ(kept["days_per_week"], 5);
    EXPECT_EQ(kept["stretch_status"], 1);
}

TEST_F(DemoProfile, FavouritesAreAddedListedAndDeletedByTheirOwnerOnly) {
    const std::string ana = SignedUp("ana@demo.invalid");
    const std::string bo = SignedUp("bo@demo.invalid");
    auto added = Post("/api/favorites/set", {{"routine_id", 5001}, {"workout_name", "Evening Calm"}, {"stop_id", 0},
                                             {"sport_id", 3}, {"reduced_audio", 1}, {"fast_paced", 0},
                                             {"poses_count", 2}, {"body_filters_count", 1}, {"sport_description", "Yoga"}}, ana);
    EXPECT_EQ(ErrorOf(added), "");
    const json list = Post("/api/favorites/list", json::object(), ana).Body["favorites"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["Workout_Name"], "Evening Calm");
    EXPECT_EQ(list[0]["Routine_Id"], 5001);
    EXPECT_EQ(list[0]["sport_id"], 3);
    EXPECT_EQ(list[0]["reduced_audio"], 1);
    // The request carries no date, so the day marked comes from the back end.
    EXPECT_EQ(list[0]["Date_Marked"], "2026-12-30");
    EXPECT_TRUE(Post("/api/favorites/list", json::object(), bo).Body["favorites"].empty());
    const int id = list[0]["Fav_Id"];
    // Bo's refused delete comes first: Ana's then succeeds on the same id, which shows that the
    // refusal left the entry in place.
    EXPECT_NE(ErrorOf(Post("/api/favorites/delete", {{"fav_id", id}}, bo)), "");
    EXPECT_EQ(ErrorOf(Post("/api/favorites/delete", {{"fav_id", id}}, ana)), "");
    EXPECT_TRUE(Post("/api/favorites/list", json::object(), ana).Body["favorites"].empty());
}

} // namespace
