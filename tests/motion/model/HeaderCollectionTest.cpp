/*
 * Checks that HeaderCollection reads an answer the same way straight from its text as from a
 * parsed JsonNode tree. Pose and Answer assemble the texts, with odd keys and values spliced in as
 * raw JSON, and the parameterized test compares the records and log lines of both reads. The
 * second test covers ReadShared, whose kept reads outlast a call, so it clears them at its start
 * and end.
 */
#include "motion/model/HeaderCollection.h"

#include "platform/base/JsonNode.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using platform::JsonNode;
using platform::LogCapture;

namespace {

// extra is pasted in behind the last key, so it needs its own leading comma. A key given there
// comes a second time: with ,"holdtime":-1 the pose holds holdtime 20 first and -1 after it.
std::string Pose(int id, const std::string& extra = "") {
    return R"({"dof":[{"joint":"Hip_Left","movement":[80,10,0]},{"joint":"Tension","movement":[3]}],"pose_id":)" +
           std::to_string(id) + R"(,"pose_name":"Pose )" + std::to_string(id) +
           R"(","holdtime":20,"transitionTimeSec":1.5,"camera":[35,12.5,1.1,-3,0.4])" + extra + "}";
}

std::string Answer(const std::string& poses, const std::string& routineExtra = "") {
    return R"({"message":"Routine generated","routine":{"user_id":42,"routine_id":9001,"friends":[{"user_id":3}],)"
           R"("clothes":[{"Asset_Type":"mat","Asset_ID":2}],"poses":[)" +
           poses + "]" + routineExtra + "}}";
}

struct AnswerCase {
    const char* name;
    std::string text;
};
// GoogleTest finds this by the argument's type and then shows the case name in a failure instead
// of the bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

const AnswerCase kAnswers[] = {
    {"RoutineAnswer", Answer(Pose(1) + "," + Pose(2) + "," + Pose(3))},
    {"ShortAndMissingJointSettings", Answer(Pose(1, R"(,"dof":[{"joint":"Elbow"},{"movement":[]},7])"))},
    {"DurationsThatCannotBePlayed",
     Answer(Pose(1, R"(,"holdtime":-1)") + "," + Pose(2, R"(,"delay_pose":4000)") + "," + Pose(3))},
    {"RepeatedKeysInPoses",
     Answer(Pose(1, R"(,"pose_id":"x","holdtime":5,"holdtime":null,"dof":[{"joint":"Knee","joint":1}])"))},
    {"RepeatedRoutineWithAWrongType", Answer(Pose(1), R"(},"routine":{"user_id":1},"routine":[)")},
    {"ErrorPresentAndEmpty", R"({"error":"","message":null,"routine":null})"},
    {"WrongTypesInTheEnvelope", R"({"error":5,"message":["x"],"routine":"none"})"},
    {"NotJson", "<html>502</html>"},
    {"EmptyText", ""},
    {"TruncatedAnswer", Answer(Pose(1) + "," + Pose(2)).substr(0, 150)},
};

std::string Shown(const HeaderCollection& header) {
    return platform::ToJson(header) + (header.error.IsPresent() ? " error present" : "") +
           (header.message.IsPresent() ? " message present" : "");
}

class HeaderCollectionRead : public testing::TestWithParam<AnswerCase> {};

// The read straight from the text gives the records, the padding and the log lines of the read
// from a parsed tree.
TEST_P(HeaderCollectionRead, FromTheTextMatchesTheReadFromAParsedTree) {
    const std::string& text = GetParam().text;
    LogCapture fromTreeLog;
    const HeaderCollection fromTree = HeaderCollection::ReadOnce(JsonNode::Parse(text));
    const auto treeLines = fromTreeLog.Lines();
    // The tree's lines are already copied. Without the clear the direct read's lines would pile up
    // behind them; from here on fromTreeLog holds the lines of the direct read.
    fromTreeLog.Clear();
    const HeaderCollection direct = HeaderCollection::ReadOnce(std::string_view(text));

    EXPECT_EQ(Shown(direct), Shown(fromTree));
    EXPECT_EQ(direct.NothingToPlay(), fromTree.NothingToPlay());
    ASSERT_EQ(fromTreeLog.Lines().size(), treeLines.size());
    for (std::size_t i = 0; i < treeLines.size(); ++i) EXPECT_EQ(fromTreeLog.Lines()[i].text, treeLines[i].text);
    // A text may give no routine at all. Where there is one, even a joint with an empty or absent
    // movement must come out with at least Dof::MovementValues entries.
    if (direct.routine) {
        for (const Kestrova::Pose& pose : direct.routine->poses)
            for (const Dof& dof : pose.dof) EXPECT_GE(dof.movement.size(), Dof::MovementValues);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderCollectionRead, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeaderCollectionShared, ATextReadWithoutATreeIsSharedWithTheReadFromTheTree) {
    HeaderCollection::ClearSharedReads();
    const std::string text = Answer(Pose(1) + "," + Pose(2));
    const auto direct = HeaderCollection::ReadShared(text);
    ASSERT_TRUE(direct->routine);
    EXPECT_EQ(direct->routine->poses.size(), 2u);
    const JsonNode parsed = JsonNode::Parse(text);
    // The same object is expected, not just an equal one: handing over a tree must not cause a
    // second read.
    EXPECT_EQ(HeaderCollection::ReadShared(text, &parsed), direct);
    HeaderCollection::ClearSharedReads();
    EXPECT_EQ(Shown(*HeaderCollection::ReadShared(text, &parsed)), Shown(*direct));
    HeaderCollection::ClearSharedReads();
}

} // namespace
