/*
 * Pins down how ToJson writes a record and how FromJson fills one in place from a parsed JsonNode.
 * The records declared here nest, with a list of Dof and an Outfit inside Pose, so one value
 * covers lists, optionals, maps and inner records. Some tests compare the exact text; others read
 * into a record that already holds values, which shows what a read replaces and what it leaves.
 * The locale test changes a setting of the whole process and puts it back before its checks.
 */
#include "platform/base/JsonRecord.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

using platform::FromJson;
using platform::JsonNode;
using platform::JsonText;
using platform::ToJson;

namespace {

struct LogData {
    int user_id = 0;
    std::string device_model;
    std::string os;
    std::string error_code;
    std::string date;
    bool operator==(const LogData&) const = default;
};
JSON_RECORD(LogData, user_id, device_model, os, error_code, date)

struct Dof {
    std::string joint;
    std::vector<float> movement;
    bool operator==(const Dof&) const = default;
};
JSON_RECORD(Dof, joint, movement)

struct Outfit {
    // Member names serve as JSON keys exactly as spelled, capitals and underscores included, so
    // renaming a member changes the JSON.
    std::string Asset_Type = "mat";
    int Asset_ID = -1;
    bool operator==(const Outfit&) const = default;
};
JSON_RECORD(Outfit, Asset_Type, Asset_ID)

} // namespace

namespace Sample {
// Every supported field type, with defaults that a failed read must leave alone.
struct Pose {
    int pose_id = 7;
    long total = 5;
    float holdtime = 1.5f;
    double ratio = 0.25;
    bool hasvalue = true;
    std::string pose_name = "Lunge";
    JsonText error;
    std::vector<Dof> dof;
    // Not empty, so that a mismatched "ids" that cleared the list would be noticed.
    std::vector<int> ids{1};
    std::optional<int> stage;
    Outfit outfit;
    std::map<std::string, std::string> extras;
    bool operator==(const Pose&) const = default;
};
JSON_RECORD(Pose, pose_id, total, holdtime, ratio, hasvalue, pose_name, error, dof, ids, stage, outfit, extras)
} // namespace Sample

namespace {

TEST(JsonRecord, WritesFieldsInDeclarationOrderWithUnsetTextsEmpty) {
    LogData log;
    log.user_id = 12;
    // An error code is text: as a number it would lose its leading zeros.
    log.error_code = "009";
    EXPECT_EQ(ToJson(log), R"({"user_id":12,"device_model":"","os":"","error_code":"009","date":""})");
}

TEST(JsonRecord, WritesEveryFieldTypeAsItsJsonForm) {
    Sample::Pose pose;
    // Must come out as 0.1. Widened to double first, the same float would print as
    // 0.10000000149011612.
    pose.holdtime = 0.1f;
    pose.dof = {{"Hip_Left", {0.1f, -2.5f, 30.0f}}};
    // std::map keeps its keys sorted, so "a" is written before "b" whatever the order here.
    pose.extras = {{"b", "2"}, {"a", "1"}};
    EXPECT_EQ(ToJson(pose),
              R"({"pose_id":7,"total":5,"holdtime":0.1,"ratio":0.25,"hasvalue":true,"pose_name":"Lunge","error":"",)"
              R"("dof":[{"joint":"Hip_Left","movement":[0.1,-2.5,30.0]}],"ids":[1],"stage":null,)"
              R"("outfit":{"Asset_Type":"mat","Asset_ID":-1},"extras":{"a":"1","b":"2"}})");
}

TEST(JsonRecord, RoundTripRestoresEveryField) {
    Sample::Pose pose;
    pose.pose_id = -3;
    // Beyond the range of a 32-bit int, so a read that passes through int would show. It needs a
    // 64-bit long.
    pose.total = 4000000000L;
    pose.holdtime = 1.0f / 3.0f;
    // Far below the smallest float, so it survives only if the value stays a double all the way.
    pose.ratio = 1e-300;
    pose.hasvalue = false;
    pose.pose_name = "Säge \"quoted\"\n";
    // Assigning an empty text makes it present, which the last check of this test relies on.
    pose.error = "";
    pose.dof = {{"Tension", {3, 1, 0}}, {"Knee_Right", {-0.0f, 1e-8f, 3.4e38f}}};
    pose.ids = {};
    // A stage of 0 is set, and must not come back as the null of an unset one.
    pose.stage = 0;
    pose.outfit = {"hair", 2};
    pose.extras = {{"k", "v"}};

    Sample::Pose read;
    // Filled beforehand, because the JSON holds an empty list: reading [] has to clear these and
    // not leave or extend them.
    read.ids = {9, 9};
    FromJson(JsonNode::Parse(ToJson(pose)), read);
    EXPECT_EQ(read, pose);
    EXPECT_TRUE(read.error.IsPresent());
}

TEST(JsonRecord, FloatsWriteTheShortestTextThatReadsBackTheSameFloat) {
    // Includes the largest float, the smallest normal one and 16777217, which a float cannot hold
    // and which is stored as 16777216.
    for (float value : {0.1f, 0.3f, 1.0f / 3.0f, 123456.7f, -2.5e-8f, 3.4028235e38f, 1.17549435e-38f, 16777217.0f}) {
        Dof dof{"x", {value}};
        std::string text = ToJson(dof);
        Dof read;
        FromJson(JsonNode::Parse(text), read);
        ASSERT_EQ(read.movement.size(), 1u);
        // Compares the bits, which is stricter than ==, where 0.0 and -0.0 are equal.
        EXPECT_EQ(std::memcmp(&read.movement[0], &value, sizeof value), 0) << text;
    }
    EXPECT_EQ(ToJson(Dof{"x", {0.1f, 0.3f}}), R"({"joint":"x","movement":[0.1,0.3]})");
}

TEST(JsonRecord, ReadKeepsDefaultsForAbsentNullAndMismatchedValuesAndIgnoresUnknownKeys) {
    Sample::Pose read;
    // Strings that look like numbers are refused too: "2.5" leaves holdtime at 1.5, although
    // AsDouble on a node does convert such a string.
    FromJson(JsonNode::Parse(R"({
        "unknown": {"deep": [1, 2]},
        "pose_id": "12", "total": null, "holdtime": "2.5", "ratio": true, "hasvalue": 0,
        "pose_name": 42, "error": null, "dof": {"joint": "Hip_Left"}, "ids": "1,2",
        "stage": "3", "outfit": [1], "extras": "x"
    })"),
             read);
    EXPECT_EQ(read, Sample::Pose());
    EXPECT_FALSE(read.error.IsPresent());
}

TEST(JsonRecord, ReadFillsByNameInAnyOrderAndTruncatesFractionsForIntegers) {
    Sample::Pose read;
    FromJson(JsonNode::Parse(R"({"outfit":{"Asset_ID":4},"stage":2,"pose_id":2.9,"total":-1e30,
        "dof":[{"movement":[1,"x",3]},7,{"joint":"Elbow"}],"extras":{"a":"1","n":2}})"),
             read);
    // Cut towards zero, not rounded: 2.9 gives 2.
    EXPECT_EQ(read.pose_id, 2);
    // A number out of range is clamped to the nearest end, so -1e30 becomes the smallest long.
    EXPECT_EQ(read.total, std::numeric_limits<long>::min());
    EXPECT_EQ(read.stage, 2);
    EXPECT_EQ(read.outfit, (Outfit{"mat", 4}));
    // A wrong element keeps its place with a default value: "x" becomes 0 between 1 and 3, and 7
    // becomes an empty Dof. A map differs and drops the entry, as "n" shows below.
    EXPECT_EQ(read.dof, (std::vector<Dof>{{"", {1, 0, 3}}, {}, {"Elbow", {}}}));
    EXPECT_EQ(read.extras, (std::map<std::string, std::string>{{"a", "1"}}));
    EXPECT_EQ(read.pose_name, "Lunge");
}

struct Envelope {
    std::string message;
    JsonText error;
};
JSON_RECORD(Envelope, message, error)

TEST(JsonRecord, PresentEmptyTextIsToldFromAbsentText) {
    struct Case {
        const char* text;
        bool present;
        const char* error;
    };
    const Case cases[] = {
        {R"({"error":""})", true, ""},   {R"({"error":"bad"})", true, "bad"}, {R"({"message":"ok"})", false, ""},
        {R"({"error":null})", false, ""}, {R"({"error":5})", false, ""},      {"", false, ""},
    };
    for (const Case& c : cases) {
        Envelope envelope;
        // The last case parses an empty text, and reading from what that gives must not throw
        // either.
        EXPECT_NO_THROW(FromJson(JsonNode::Parse(c.text), envelope));
        EXPECT_EQ(envelope.error.IsPresent(), c.present) << c.text;
        // Text() is "" for an absent text as well, so only IsPresent tells the two apart.
        EXPECT_EQ(envelope.error.Text(), c.error) << c.text;
    }
}

// Numbers sent and read must not follow a locale that writes "1,5".
TEST(JsonRecord, NumbersIgnoreTheProcessLocale) {
    // Copied into a string, because a later setlocale call may overwrite what the returned pointer
    // refers to.
    std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_ALL, name)) {
            found = name;
            break;
        }
    // A setlocale call that fails changes nothing, so there is no locale to put back on this way
    // out.
    if (!found) GTEST_SKIP() << "no locale with a decimal comma installed";
    // Kept as a bool at once, since localeconv's data may change with the next setlocale.
    bool commaLocale = std::strcmp(std::localeconv()->decimal_point, ",") == 0;

    Dof dof{"x", {1.5f, -0.25f}};
    // Writing, parsing and both conversions have to run before the locale is put back, or they
    // would prove nothing.
    std::string text = ToJson(dof);
    JsonNode doc = JsonNode::Parse(R"({"a":2.75,"b":"3.5"})");
    double a = doc["a"].AsDouble();
    double b = doc["b"].AsDouble();
    // Comes before the checks, so that the comma locale does not reach other tests.
    std::setlocale(LC_ALL, previous.c_str());

    EXPECT_TRUE(commaLocale) << found;
    EXPECT_EQ(text, R"({"joint":"x","movement":[1.5,-0.25]})");
    EXPECT_EQ(a, 2.75);
    EXPECT_EQ(b, 3.5);
}

} // namespace
