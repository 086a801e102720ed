/*
 * Exercises word wrapping, range remapping and fixed-size splitting, then the parsing of query
 * strings into a NameValueCollection. Wrapping and splitting count characters, so the accented
 * samples would fail if bytes were counted. Splitting reports bad arguments late, and parsing adds
 * to the collection it is given.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/helpers/Extensions.h"
#include "shell/model/NameValueCollection.h"
#include "shell/model/WebExtensions.h"

namespace {

using Lines = std::vector<std::string>;

// One column past each word counts too, and the sum must stay below the maximum. "aa bb" takes 3 +
// 3 = 6, which fits under 7 but not under 6, although the text itself has only five characters.
TEST(Extensions, WrapCountsColumnsAndMovesWordsThatReachTheLineEnd) {
    struct Case {
        const char* text;
        int max;
        Lines expected;
    } cases[] = {
        {"aa bb cc", 7, {"aa bb", "cc"}},
        {"aa bb cc", 6, {"aa", "bb", "cc"}},
        {"  aa   bb  ", 20, {"aa bb"}},          // empty pieces are dropped
        {"", 10, {}},
        {"one two three four", 10, {"one two", "three", "four"}},
        // A maximum below 1 leaves no room beside a word: one word per line.
        {"aa bb cc", 0, {"aa", "bb", "cc"}},
        {"aa bb", -3, {"aa", "bb"}},
        {"ñá éé", 7, {"ñá éé"}},                 // lengths count characters, not bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(Extensions::Wrap(c.text, c.max), c.expected) << '"' << c.text << "\" max " << c.max;
}

TEST(Extensions, RemapScalesLinearlyAndAnEmptySourceRangeGivesTheTargetStart) {
    // For 15 in 10 to 20 the fraction is (15 - 10) / 10 = 0.5, and 100 + 0.5 * 100 = 150. An empty
    // source range would mean dividing by zero, so the target start is returned instead.
    struct Case {
        float value, from1, to1, from2, to2, expected;
    } cases[] = {
        {5, 0, 10, 0, 1, 0.5f},
        {0, 0, 10, 0.2f, 1, 0.2f},
        {15, 10, 20, 100, 200, 150},
        {30, 10, 20, 0, 1, 2},     // outside the range extrapolates
        {7, 5, 5, 0, 1, 0},        // empty source range
        {7, 5, 5, 0.25f, 1, 0.25f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Extensions::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected)
            << c.value << " in [" << c.from1 << ", " << c.to1 << "]";
}

TEST(Extensions, SplitByGivesFixedPiecesWithAShorterLast) {
    Lines pieces;
    for (auto piece : Extensions::SplitBy("abcdefg", 3))
        pieces.emplace_back(piece);
    EXPECT_EQ(pieces, (Lines{"abc", "def", "g"}));

    pieces.clear();
    // In UTF-8 this text has four bytes, and a cut after two of them would fall inside the "ñ".
    for (auto piece : Extensions::SplitBy("añb", 2))
        pieces.emplace_back(piece);
    EXPECT_EQ(pieces, (Lines{"añ", "b"}));
}

TEST(Extensions, SplitByRaisesItsArgumentErrorOnlyWhenAdvanced) {
    // Making the range does not throw, even with bad arguments. The error appears when begin()
    // asks for the first piece, and empty text counts as an error just like a size below 1.
    auto empty = Extensions::SplitBy("", 3);
    auto zero = Extensions::SplitBy("abc", 0);
    EXPECT_THROW(empty.begin(), std::invalid_argument);
    EXPECT_THROW(zero.begin(), std::invalid_argument);
    EXPECT_THROW(Extensions::SplitBy("abc", -1).begin(), std::invalid_argument);
}

using Pair = NameValueCollection::Pair;
using Pairs = std::vector<Pair>;

TEST(WebExtensions, ParseQueryStringFollowsThePairRules) {
    struct Case {
        const char* query;
        // Order matters, and a missing name (std::nullopt) differs from an empty one: "flag" has
        // no name, while "=b" has the name "".
        Pairs expected;
    } cases[] = {
        {"", {}},
        {"?", {}},
        {"?code=AB12&user_from=7", {{"code", "AB12"}, {"user_from", "7"}}},
        {"code=AB12", {{"code", "AB12"}}},
        {"a=1&?b=2", {{"a", "1"}, {"?b", "2"}}},         // "?" is skipped in the first pair only
        {"tk=x=y", {{"tk", "x=y"}}},                      // the first "=" separates
        {"flag&a=1", {{std::nullopt, "flag"}, {"a", "1"}}}, // no "=": no name
        {"a=1&", {{"a", "1"}, {std::nullopt, ""}}},       // trailing "&"
        {"a=&=b", {{"a", ""}, {"", "b"}}},
        {"name=J%C3%BCrgen+K&p=%7E%u00e9", {{"name", "Jürgen K"}, {"p", "~é"}}},
        {"bad=%zz%4&x=%", {{"bad", "%zz%4"}, {"x", "%"}}}, // malformed escapes stay
    };
    for (const auto& c : cases) {
        // A new collection for each row, because parsing would add to the pairs of the row before.
        NameValueCollection result;
        WebExtensions::ParseQueryString(c.query, result);
        EXPECT_EQ(result.Pairs(), c.expected) << '"' << c.query << '"';
    }
}

TEST(WebExtensions, ParseQueryStringAddsToWhatTheCollectionHolds) {
    NameValueCollection result;
    result.Add("code", "OLD");
    WebExtensions::ParseQueryString("code=NEW", result);
    // Values under one name are joined with a comma in the order they were added, so the older one
    // comes first. An unknown name gives std::nullopt, not an empty string.
    EXPECT_EQ(result.Get("code"), "OLD,NEW");
    EXPECT_EQ(result.Get("tk"), std::nullopt);
}

} // namespace
