#include "challenges/ChallengeCreateRules.h"

#include "ChallengesFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class ChallengeCreateRulesTest : public ChallengesFixture {
protected:
    nlohmann::json SentTo(const std::string& path) {
        const auto requests = Server().RequestsTo("POST", path);
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? nlohmann::json() : nlohmann::json::parse(requests[0].Body);
    }
};

TEST_F(ChallengeCreateRulesTest, SingleChallengeIsSentOnceADayEveryDayStartedAtOnce) {
    Route("/api/challenge/store_single", R"({"sharelink":"https://x/l"})");
    ChallengeCreateRules::SendSingle(*_container->Resolve<ChallengesHandler>(), "Morning", "Go", 15, 2, "unknown");
    Settle();
    const nlohmann::json sent = SentTo("/api/challenge/store_single");
    EXPECT_EQ(sent["name"], "Morning");
    EXPECT_EQ(sent["notes"], "Go");
    EXPECT_EQ(sent["start_date"], "");
    EXPECT_EQ(sent["minutes"], 15);
    EXPECT_EQ(sent["frequency"], 1);
    EXPECT_EQ(sent["days"], 7);
    EXPECT_EQ(sent["weeks"], 2);
    EXPECT_EQ(sent["opponent"], "unknown");
    EXPECT_EQ(sent["immediate"], 1);
}

TEST_F(ChallengeCreateRulesTest, GroupDateIsSentWithoutTheBlanks) {
    Route("/api/challenge/store_group", R"({"sharelink":"https://x/g"})");
    const std::string shown = ChallengeCreateRules::ShownDate(2025, 8, 2);
    EXPECT_EQ(shown, "8 / 2 / 2025");
    ChallengeCreateRules::SendGroup(*_container->Resolve<ChallengesHandler>(), "Team", shown, 20, 4, 31);
    Settle();
    const nlohmann::json sent = SentTo("/api/challenge/store_group");
    EXPECT_EQ(sent["start_date"], "8/2/2025");
    EXPECT_EQ(sent["minutes"], 20);
    EXPECT_EQ(sent["weeks"], 4);
    EXPECT_EQ(sent["challengeName"], "Team");
    EXPECT_EQ(sent["challenge_id"], 31) << "the group challenge being repeated";
    EXPECT_EQ(ChallengeCreateRules::DateToSend("12 / 31 / 2026"), "12/31/2026");
}

TEST_F(ChallengeCreateRulesTest, RefusedCreationShowsTheTextOfItsCode) {
    struct Case {
        const char* error;
        std::string single;
        std::string group;
    } cases[] = {
        {"129", "You have already answered this challenge.", "Server says no"},
        {"102", "You can't challenge yourself.", "Server says no"},
        {"124", "Something went wrong. Please try again later.", "Server says no"},
        {"125", "Something went wrong. Please try again later.",
         "Something went wrong. Please try again later."},
        {"999", "Server says no", "Server says no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(ChallengeCreateRules::SingleErrorText(c.error, "Server says no"), c.single);
        EXPECT_EQ(ChallengeCreateRules::GroupErrorText(c.error, "Server says no"), c.group);
    }
}

TEST_F(ChallengeCreateRulesTest, PickerOffersThreeToSixtyMinutesAndRematchValuesAreKeptInRange) {
    const auto items = ChallengeCreateRules::MinutesItems();
    ASSERT_EQ(items.size(), 58u);
    EXPECT_EQ(items.front().Value, 3);
    EXPECT_EQ(items.back().Id, 57);
    EXPECT_EQ(items.back().Value, 60);
    EXPECT_EQ(items[ChallengeCreateRules::RowForMinutes(20)].Value, 20);
    EXPECT_EQ(items[ChallengeCreateRules::RowForMinutes(0)].Value, 3);
    EXPECT_EQ(items[ChallengeCreateRules::RowForMinutes(90)].Value, 60);
    EXPECT_EQ(ChallengeCreateRules::RematchWeeks(4), 4);
    EXPECT_EQ(ChallengeCreateRules::RematchWeeks(1), 1);
    EXPECT_EQ(ChallengeCreateRules::RematchWeeks(6), 2);
}

} // namespace
