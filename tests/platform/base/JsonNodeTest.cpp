/*
 * Sets out how parsed JSON answers are read, from lenient conversions to the bounds on nesting
 * depth and array length. A read of something that is not there gives an absent node with neutral
 * values. When the answer as a whole was empty or not JSON, looking inside such an absent node
 * throws JsonHandlingEnded instead. Two tables of cases feed the parameterized suites, which use
 * Walk to get from the root to the node under test. LogCapture checks that the warnings give
 * lengths and counts without showing the answer's text.
 */
#include "platform/base/JsonHandlingEnded.h"
#include "platform/base/JsonNode.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

using platform::JsonHandlingEnded;
using platform::JsonNode;
using platform::LogCapture;
using platform::LogLevel;

namespace {

using Step = std::variant<const char*, int>;

// Follows the path one key or index at a time, replacing the node with its own child, and returns
// the root for an empty path. A literal 0 in a path is held as an int and so is an index, not a
// null key.
JsonNode Walk(JsonNode node, const std::vector<Step>& path) {
    for (const Step& step : path) {
        if (std::holds_alternative<int>(step)) node = node[std::get<int>(step)];
        else node = node[std::get<const char*>(step)];
    }
    return node;
}

// The absent flag tells a value that is not there from one that arrived as null. Both read as 0
// and as empty text, but only the missing one is absent.
struct ReadCase {
    const char* name;
    const char* text;
    std::vector<Step> path;
    bool absent;
    long long asLong;
    double asDouble;
    std::string asString;
    std::string json;
};

// Text converts to a number only if all of it, apart from blanks around it, is one: " -3.9 " reads
// as -3, while "12abc", "1,5" and "inf" read as 0. Fractions are cut toward zero, so -2.99 becomes
// -2. The text 9007199254740993 is one above 2^53, so it keeps its last digit as a long but reads
// as 9007199254740992 as a double.
const ReadCase kReadCases[] = {
    {"MissingKey", R"({"a":1})", {"b"}, true, 0, 0, "", "null"},
    {"NullValue", R"({"a":null})", {"a"}, false, 0, 0, "", "null"},
    {"NestedInsideMissing", R"({"a":1})", {"b", "c", 0, "d"}, true, 0, 0, "", "null"},
    {"KeyOnArray", R"([1,2])", {"a"}, true, 0, 0, "", "null"},
    {"KeyOnNumber", R"({"a":1})", {"a", "b"}, true, 0, 0, "", "null"},
    {"IndexIntoArray", R"({"a":[5,"7"]})", {"a", 1}, false, 7, 7, "7", R"("7")"},
    {"IndexPastEnd", R"({"a":[5]})", {"a", 1}, true, 0, 0, "", "null"},
    {"NegativeIndex", R"({"a":[5]})", {"a", -1}, true, 0, 0, "", "null"},
    {"FloatTruncatesTowardZero", R"({"a":-2.99})", {"a"}, false, -2, -2.99, "-2.99", "-2.99"},
    {"TextWithBlanksAndFraction", R"({"a":" -3.9 "})", {"a"}, false, -3, -3.9, " -3.9 ", R"(" -3.9 ")"},
    {"TextWithPlusAndExponent", R"({"a":"+1e3"})", {"a"}, false, 1000, 1000, "+1e3", R"("+1e3")"},
    {"TextNotWhollyNumber", R"({"a":"12abc"})", {"a"}, false, 0, 0, "12abc", R"("12abc")"},
    {"TextWithComma", R"({"a":"1,5"})", {"a"}, false, 0, 0, "1,5", R"("1,5")"},
    {"TextInfinityIsNotNumber", R"({"a":"inf"})", {"a"}, false, 0, 0, "inf", R"("inf")"},
    {"BoolIsNoNumber", R"({"a":true})", {"a"}, false, 0, 0, "true", "true"},
    {"LongKeepsAllDigits", R"({"a":"9007199254740993"})", {"a"}, false, 9007199254740993LL, 9007199254740992.0,
     "9007199254740993", R"("9007199254740993")"},
    {"ObjectKeepsArrivalOrder", R"({"z":{ "b" : 1, "a" : [1, "x"] }})", {"z"}, false, 0, 0, "",
     R"({"b":1,"a":[1,"x"]})"},
    {"EmptyAnswerRootIsEmptyText", "", {}, false, 0, 0, "", R"("")"},
    {"EmptyAnswerKeyIsAbsent", "", {"user"}, true, 0, 0, "", "null"},
    {"EmptyAnswerIndexIsAbsent", " \n", {0}, true, 0, 0, "", "null"},
};

// GoogleTest finds this function through the type's namespace and prints the case's name where it
// would otherwise dump the struct.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class JsonReading : public testing::TestWithParam<ReadCase> {};

TEST_P(JsonReading, FollowsReadingRules) {
    const ReadCase& c = GetParam();
    JsonNode node = Walk(JsonNode::Parse(c.text), c.path);
    EXPECT_EQ(node.IsAbsent(), c.absent);
    EXPECT_EQ(node.AsLong(), c.asLong);
    // The int result is the long result clamped to the range of int, so the table has no column
    // for it: 9007199254740993 has to read as INT_MAX.
    EXPECT_EQ(node.AsInt(), std::clamp<long long>(c.asLong, INT_MIN, INT_MAX));
    EXPECT_DOUBLE_EQ(node.AsDouble(), c.asDouble);
    EXPECT_FLOAT_EQ(node.AsFloat(), static_cast<float>(c.asDouble));
    EXPECT_EQ(node.AsString(), c.asString);
    // ToJson is left out for an absent node of a blank answer, because it throws there. That
    // applies to the rows EmptyAnswerKeyIsAbsent and EmptyAnswerIndexIsAbsent.
    if (!c.absent || std::string(c.text).find_first_not_of(" \n") != std::string::npos) {
        EXPECT_EQ(node.ToJson(), c.json);
    }
}

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, JsonReading, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonReading, IntegerReadsClampToTheirRange) {
    // The first number is too large for an int but fits a long, the second lies below the smallest
    // int, and the third, 2^64 - 1, is beyond even a long. Each read stops at the nearest end of
    // its own range and does not wrap around.
    JsonNode doc = JsonNode::Parse(R"({"big":1e12,"small":-3000000000,"huge":18446744073709551615})");
    EXPECT_EQ(doc["big"].AsInt(), 2147483647);
    EXPECT_EQ(doc["big"].AsLong(), 1000000000000LL);
    EXPECT_EQ(doc["small"].AsInt(), -2147483647 - 1);
    EXPECT_EQ(doc["huge"].AsLong(), 9223372036854775807LL);
}

TEST(JsonReading, EmptyAnswerEndsHandlingOnlyForReadsInsideAnAbsentValue) {
    // No text, blanks only and an HTML page are treated alike. The first step from the root still
    // works and gives an absent node, whose plain value reads are neutral.
    for (const char* text : {"", "  \r\n\t", "<html>502 Bad Gateway</html>"}) {
        SCOPED_TRACE(text);
        LogCapture quiet;
        JsonNode doc = JsonNode::Parse(text);
        JsonNode user = doc["user"];
        EXPECT_TRUE(user.IsAbsent());
        EXPECT_EQ(user.AsInt(), 0);
        EXPECT_FALSE(user.AsBool());
        EXPECT_EQ(user.AsString(), "");
        EXPECT_FALSE(user.EqualsText(""));
        EXPECT_FALSE(doc.Has("user"));
        EXPECT_EQ(doc.Count(), 0);

        // One step further ends the handling: whatever looks inside the absent value throws, and
        // so does writing it out with ToJson.
        EXPECT_THROW(user["id"], JsonHandlingEnded);
        EXPECT_THROW(user[0], JsonHandlingEnded);
        EXPECT_THROW(user.Count(), JsonHandlingEnded);
        EXPECT_THROW(user.Has("id"), JsonHandlingEnded);
        EXPECT_THROW(user.Elements(), JsonHandlingEnded);
        EXPECT_THROW(user.Members(), JsonHandlingEnded);
        EXPECT_THROW(user.ToJson(), JsonHandlingEnded);
    }
    // The same reads in an answer that arrived only come out absent.
    for (JsonNode doc : {JsonNode::Parse("{}"), JsonNode::Parse("null"), JsonNode::Parse(R"("")"), JsonNode()}) {
        // The root is in turn an empty object, null, an empty text in quotes and a default-made
        // node. None of them has a "user", but none counts as an empty answer either, so reads at
        // any depth stay quiet.
        JsonNode user = doc["user"];
        EXPECT_NO_THROW({
            EXPECT_TRUE(user["id"]["x"].IsAbsent());
            EXPECT_TRUE(user[0].IsAbsent());
            EXPECT_EQ(user.Count(), 0);
            EXPECT_FALSE(user.Has("id"));
            EXPECT_TRUE(user.Elements().empty());
            EXPECT_TRUE(user.Members().empty());
            EXPECT_EQ(user.ToJson(), "null");
        });
    }
}

TEST(JsonReading, TextThatIsNotJsonWarnsWithoutShowingIt) {
    LogCapture log;
    // The closing brace is missing, so this is not JSON. The single warning gives the text's
    // length, 21 characters, and nothing of its content.
    JsonNode doc = JsonNode::Parse(R"({"token":"secret-abc")");
    EXPECT_TRUE(doc["token"].IsAbsent());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_TRUE(log.Contains("21"));  // its length

    // An empty answer and a well-formed one both leave the log silent, so the warning is kept for
    // text that is there but cannot be parsed.
    log.Clear();
    JsonNode::Parse("");
    JsonNode::Parse(R"({"token":"secret-abc"})");
    EXPECT_TRUE(log.Lines().empty());
}

struct FlagCase {
    const char* value;  // JSON text of "v"; nullptr leaves the key out
    bool expected;
};

TEST(JsonReading, FlagRule) {
    // A number is true unless it is zero, and -0.5 is true, so it is not cut to an integer first.
    // Text is true unless it is empty or spells false, which makes the text "0" true while the
    // number 0 is false. Null, a missing key, arrays and objects are all false.
    const FlagCase cases[] = {
        {"true", true},    {"false", false},  {R"("true")", true}, {R"("TRUE")", true},   {R"("false")", false},
        {R"("False")", false}, {R"("yes")", true}, {R"("0")", true}, {R"("")", false},   {"0", false},
        {"0.0", false},    {"1", true},       {"2", true},         {"-0.5", true},       {"null", false},
        {nullptr, false},  {"[1]", false},    {"{}", false},
    };
    for (const FlagCase& c : cases) {
        std::string text = c.value ? std::string(R"({"v":)") + c.value + "}" : "{}";
        EXPECT_EQ(JsonNode::Parse(text)["v"].AsBool(), c.expected) << text;
    }
}

TEST(JsonReading, ComparisonsMatchOnlyTheTypeThatArrived) {
    // Comparisons do not convert between types: 401.0 equals the number 401, but the text "401"
    // does not. A missing value equals neither 0 nor empty text, although AsLong and AsString
    // would return just those.
    JsonNode doc = JsonNode::Parse(R"({"status":401,"status_text":"401","code":"822","code_number":822,"f":401.0})");
    EXPECT_TRUE(doc["status"].EqualsNumber(401));
    EXPECT_TRUE(doc["f"].EqualsNumber(401));
    EXPECT_FALSE(doc["status"].EqualsNumber(402));
    EXPECT_FALSE(doc["status_text"].EqualsNumber(401));
    EXPECT_FALSE(doc["missing"].EqualsNumber(0));

    EXPECT_TRUE(doc["code"].EqualsText("822"));
    EXPECT_FALSE(doc["code"].EqualsText("822 "));
    EXPECT_FALSE(doc["code_number"].EqualsText("822"));
    EXPECT_FALSE(doc["missing"].EqualsText(""));
}

TEST(JsonReading, CountsAndIterationFollowArrivalOrder) {
    JsonNode doc = JsonNode::Parse(R"({"list":[3,"x",null],"obj":{"zeta":1,"alpha":"two"},"text":"abc"})");
    EXPECT_EQ(doc.Count(), 3);
    EXPECT_EQ(doc["list"].Count(), 3);
    EXPECT_EQ(doc["obj"].Count(), 2);
    // Count is about elements and members, so a text counts 0 and not its three characters.
    EXPECT_EQ(doc["text"].Count(), 0);
    EXPECT_EQ(doc["missing"].Count(), 0);

    std::vector<std::string> elements;
    for (const JsonNode& element : doc["list"].Elements()) elements.push_back(element.ToJson());
    EXPECT_EQ(elements, (std::vector<std::string>{"3", R"("x")", "null"}));

    std::vector<std::string> members;
    for (const auto& [key, value] : doc["obj"].Members()) members.push_back(key + "=" + value.AsString());
    EXPECT_EQ(members, (std::vector<std::string>{"zeta=1", "alpha=two"}));

    // Elements belongs to arrays and Members to objects. Asked of the other kind, each is empty
    // and raises no error.
    EXPECT_TRUE(doc["obj"].Elements().empty());
    EXPECT_TRUE(doc["list"].Members().empty());
    EXPECT_TRUE(doc.Has("text"));
    EXPECT_FALSE(doc["obj"].Has("beta"));
    // Has asks whether the key arrived, so a key with a null value counts as present.
    EXPECT_TRUE(JsonNode::Parse(R"({"error":null})").Has("error"));
}

// Alternates objects and arrays with an object outermost, so Nested(3) gives {"a":[{"a":1}]}. The
// second loop runs backwards so that every closing sign matches its opener.
std::string Nested(int levels, const std::string& inner = "1") {
    std::string text;
    for (int i = 0; i < levels; ++i) text += i % 2 ? "[" : R"({"a":)";
    text += inner;
    for (int i = levels - 1; i >= 0; --i) text += i % 2 ? "]" : "}";
    return text;
}

// Text nested past the bound is refused as not JSON, with a line that says so; every read, copy,
// dump and destruction of what is kept stays within the bound.
TEST(JsonReading, TextNestedPastTheBoundIsRefusedAsNotJson) {
    // The bound itself is still accepted, and one level more is refused.
    const struct {
        int levels;
        bool refused;
    } cases[] = {{JsonNode::DefaultMaxDepth, false}, {JsonNode::DefaultMaxDepth + 1, true}, {70000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        LogCapture log;
        const std::string text = Nested(c.levels);
        JsonNode doc = JsonNode::Parse(text);
        EXPECT_EQ(doc.IsObject(), !c.refused);
        // The expected text spells out 256, so it has to change together with DefaultMaxDepth.
        EXPECT_EQ(log.Contains("nested deeper than 256 levels"), c.refused);
        // A refused text is handled like any other that is not JSON: the first "a" is absent, and
        // reading inside it throws.
        if (c.refused) EXPECT_THROW(doc["a"]["a"], JsonHandlingEnded);
        else EXPECT_EQ(doc.ToJson(), text);
    }

    // The bound is set for the whole class and stays in force for later parses, so the test has to
    // put it back. Setting 0 restores the default.
    JsonNode::SetMaxDepth(3);
    EXPECT_TRUE(JsonNode::Parse(Nested(3)).IsObject());
    EXPECT_FALSE(JsonNode::Parse(Nested(4)).IsObject());
    // One object around four arrays makes five levels. The text is refused as a whole, not just
    // trimmed at its deep part.
    EXPECT_FALSE(JsonNode::Parse(R"({"error":[[[["deep"]]]]})").IsObject());
    JsonNode::SetMaxDepth(0);
    EXPECT_EQ(JsonNode::MaxDepth(), JsonNode::DefaultMaxDepth);
}

// A repeated key keeps the place it first had and the value it last had; many keys keep their order.
TEST(JsonReading, WideObjectsKeepArrivalOrderAndTheLastValueOfARepeatedKey) {
    JsonNode doc = JsonNode::Parse(R"({"b":1,"a":2,"b":{"x":3},"c":[4]})");
    std::vector<std::string> members;
    for (const auto& [key, value] : doc.Members()) members.push_back(key + "=" + value.ToJson());
    EXPECT_EQ(members, (std::vector<std::string>{R"(b={"x":3})", "a=2", "c=[4]"}));

    std::string text = "{";
    constexpr int keys = 20000;
    // The keys run from 19999 down to 0, so an object that sorted its keys would not begin with
    // 19999 and end with 0.
    for (int i = keys - 1; i >= 0; --i) text += (i == keys - 1 ? "\"" : ",\"") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    JsonNode wide = JsonNode::Parse(text);
    ASSERT_EQ(wide.Count(), keys);
    EXPECT_EQ(wide.Members().front().key, std::to_string(keys - 1));
    EXPECT_EQ(wide.Members().back().key, "0");
    EXPECT_EQ(wide["123"].AsInt(), 123);
}

TEST(JsonReading, NodesKeepTheirDocumentAlive) {
    JsonNode pose;
    {
        JsonNode doc = JsonNode::Parse(R"({"poses":[{"pose_name":"Lunge"}]})");
        // The document node is destroyed at the end of this block, so the node taken from it has
        // to keep the parsed data alive by itself.
        pose = doc["poses"][0];
    }
    EXPECT_EQ(pose["pose_name"].AsString(), "Lunge");
    EXPECT_TRUE(pose.IsObject());
}

// "[item,item,...]" with `count` items; "#" in an item stands for its index.
std::string ArrayOf(const std::string& item, int count) {
    // ArrayOf("#", 3) gives [0,1,2], and a count of 0 gives []. Only the first "#" of an item is
    // replaced.
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ",";
        std::string one = item;
        if (auto at = one.find('#'); at != std::string::npos) one.replace(at, 1, std::to_string(i));
        text += one;
    }
    return text + "]";
}

constexpr int Bound = JsonNode::MaxArrayElements;

// The kept count is what Count and Elements must give, and the listed count is how many elements
// the text held. The two differ only for an array that is longer than the bound.
struct CapCase {
    const char* name;
    std::string text;
    std::vector<Step> path;  // to the array looked at
    int kept;
    int listed;
    std::string warning;  // empty when the parse must log nothing
};

// Lets GoogleTest print a case by its name, since the text of a case can run to megabytes.
std::ostream& operator<<(std::ostream& out, const CapCase& c) { return out << c.name; }

class ArrayBound : public testing::TestWithParam<CapCase> {};

// An array keeps its first elements up to the bound and still tells how many the answer listed; the
// warning gives counts only. Arrays under the bound are read as they are.
TEST_P(ArrayBound, KeepsTheFirstElementsAndCountsTheRest) {
    const CapCase& c = GetParam();
    LogCapture log;
    JsonNode doc = JsonNode::Parse(c.text);
    const JsonNode list = Walk(doc, c.path);
    ASSERT_TRUE(list.IsArray());
    EXPECT_EQ(list.Count(), c.kept);
    EXPECT_EQ(static_cast<int>(list.Elements().size()), c.kept);
    EXPECT_EQ(list.ListedCount(), c.listed);
    // The index equal to the kept count is the first one past the end, and it must be absent even
    // where the answer had an element there.
    EXPECT_TRUE(list[c.kept].IsAbsent());
    if (c.warning.empty()) {
        EXPECT_TRUE(log.Lines().empty());
    } else {
        // A parse gives one warning however many arrays it cut, which is why some rows expect a
        // text that speaks of 2 arrays.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(c.warning)) << log.Lines().front().text;
    }
    EXPECT_FALSE(log.Contains("secret"));
}

// In the last row, substr(1, 3 * Bound - 1) strips the outer brackets from Bound empty arrays, so
// that one more array can be appended. "x" then lists Bound + 1 elements, and the last of them is
// itself too long and falls past the bound. That makes two arrays over the bound, while "y" must
// still count its single element.
const CapCase kCapCases[] = {
    {"Short", "[1,2,3]", {}, 3, 3, ""},
    {"Empty", R"({"a":[]})", {"a"}, 0, 0, ""},
    {"AtTheBound", ArrayOf("#", Bound), {}, Bound, Bound, ""},
    {"PastTheBound", ArrayOf("\"secret\"", Bound + 5), {}, Bound, Bound + 5,
     "lists " + std::to_string(Bound + 5) + " elements in one array"},
    {"MillionEmptyObjects", R"({"badges":)" + ArrayOf("{}", 1000000) + R"(,"count":1})", {"badges"}, Bound, 1000000,
     "the first " + std::to_string(Bound) + " are kept"},
    {"EachNestedArrayCapped", "[" + ArrayOf("0", Bound + 1) + "," + ArrayOf("0", Bound + 2) + "]", {1}, Bound,
     Bound + 2, "2 arrays of more than " + std::to_string(Bound) + " elements, the longest listing " + std::to_string(Bound + 2)},
    {"OuterOfNestedCapped", "[" + ArrayOf("0", Bound + 1) + "," + ArrayOf("0", Bound + 2) + "]", {}, 2, 2,
     "the first " + std::to_string(Bound) + " of each are kept"},
    // A capped array freed by a repeated key or past its parent's bound leaves no count behind for an
    // array built later (at the same address, as the allocator likes to).
    {"AfterARepeatedKeyDroppedACappedArray", R"([{"a":)" + ArrayOf("0", Bound + 1) + R"(,"a":1},[7]])", {1}, 1, 1,
     "lists " + std::to_string(Bound + 1) + " elements"},
    {"AfterACappedArrayWasDroppedPastTheBound",
     R"({"x":[)" + ArrayOf("[]", Bound).substr(1, 3 * Bound - 1) + "," + ArrayOf("0", Bound + 1) + R"(],"y":[7]})",
     {"y"}, 1, 1, "2 arrays of more than " + std::to_string(Bound) + " elements"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ArrayBound, testing::ValuesIn(kCapCases),
                         [](const testing::TestParamInfo<CapCase>& info) { return std::string(info.param.name); });

// The elements kept are the first ones, in order, and the object around a capped array reads as before.
TEST(JsonReading, ACappedArrayKeepsItsFirstElementsInOrder) {
    // Each element carries its own index, so reading Bound - 1 from the last one kept shows that
    // the elements are the first ones and still in order.
    JsonNode doc = JsonNode::Parse(R"({"before":"a","list":)" + ArrayOf("{\"i\":#}", Bound + 10) + R"(,"after":[1,2]})");
    EXPECT_EQ(doc["before"].AsString(), "a");
    EXPECT_EQ(doc["list"][0]["i"].AsInt(), 0);
    EXPECT_EQ(doc["list"][Bound - 1]["i"].AsInt(), Bound - 1);
    EXPECT_EQ(doc["after"].ListedCount(), 2);
    EXPECT_EQ(doc.ListedCount(), 3);  // an object: its members
    EXPECT_EQ(doc["missing"].ListedCount(), 0);
}

} // namespace
