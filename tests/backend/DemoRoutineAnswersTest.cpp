/*
 * Checks the demo's routine content straight from its files, without sending requests: the routes,
 * the routine, the pose list, the categories and the voice clips. Clip names are gathered twice as
 * "Folder/clip", once from the clip list and once from the routine answers, and the second set has
 * to lie within the first. The last test takes the same clip list and decodes the sound files
 * built from it.
 */
#include "backend/RoutineAnswerReader.h"
#include "loopback/DemoServer.h"
#include "motion/model/HeaderCollection.h"
#include "platform/base/Content.h"
#include "platform/base/JsonNode.h"
#include "platform/media/MpegAudioDecoder.h"

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

using platform::JsonNode;

namespace {

// A missing file is reported by name and read as empty text, so the calling test goes on and does
// not crash.
std::string DemoAnswer(const std::string& file) {
    auto text = platform::Content::ReadText("demo/answers/" + file);
    EXPECT_TRUE(text) << file;
    return text.value_or("");
}

// "Folder/clip" for every line of the clip list.
std::set<std::string> ClipList() {
    std::set<std::string> clips;
    std::istringstream lines(platform::Content::ReadText("demo/voice-clips.txt").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        // For "Greet|hello|Hi" the bars are at 5 and 11, so the name is the 5 characters from
        // index 6 and the entry is "Greet/hello". With no bar at all, first + 1 wraps to 0, the
        // second search fails too and the line is skipped.
        size_t first = line.find('|');
        size_t second = line.find('|', first + 1);
        if (second == std::string::npos) continue;
        clips.insert(line.substr(0, first) + "/" + line.substr(first + 1, second - first - 1));
    }
    return clips;
}

// Without a precision, to_chars writes the shortest text that reads back as the same float, free
// of the locale: 5.0 gives "5" and 7.5 gives "7.5". Clip names depend on that form. If the
// conversion fails, the result is empty.
std::string Shortest(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, error == std::errc() ? end : buffer);
}

// Every clip the routine screen fetches for a routine, plus the pre-routine clips.
std::set<std::string> ClipsNamedByDemo() {
    HeaderCollection header = HeaderCollection::Read(DemoAnswer("routine.json"));
    std::set<std::string> clips = {"Countdown/ding", "Countdown/middle1", "Countdown/middle2", "AnchorsName/Standing"};
    // Without a routine only the four fixed clips are returned, since the poses and greetings
    // cannot be read.
    if (!header.routine) return clips;
    clips.insert("Greet/" + header.routine->start_audio);
    clips.insert("Greet/" + header.routine->end_audio);
    for (const Kestrova::Pose& pose : header.routine->poses) {
        clips.insert("AnchorsName/" + pose.root_name);
        clips.insert("Instructions/" + pose.audiotrack);
        // Each pose needs four countdown clips: a hold time of 5 asks for "5_new", "6_new",
        // "7_new" and "8_new".
        for (int extra = 0; extra <= 3; ++extra) clips.insert("Countdown/" + Shortest(pose.holdtime + extra) + "_new");
    }
    JsonNode pre = JsonNode::Parse(DemoAnswer("pre_routine_audio.json"));
    for (const char* key : {"audio", "prep_audio", "wall_audio"}) clips.insert("Greet/" + pre[key].AsString());
    return clips;
}

TEST(DemoRoutineAnswers, EveryRouteFindsItsAnswerFile) {
    loopback::Server server;
    // The number of entries in the route list is the expected count, so a route that is not loaded
    // makes the two differ.
    int routes = JsonNode::Parse(platform::Content::ReadText("demo/routes.json").value_or("")).Count();
    EXPECT_EQ(loopback::DemoServer::LoadRoutes(server, platform::Content::Path("demo")), routes);
}

TEST(DemoRoutineAnswers, RoutineIsPlayableOverTwoAnchors) {
    HeaderCollection header = HeaderCollection::Read(DemoAnswer("routine.json"));
    ASSERT_TRUE(header.IsPlayable()) << header.NothingToPlay();
    // A set counts a repeated anchor once: poses on anchors 1, 1 and 2 give two anchors.
    std::set<int> anchors;
    for (const Kestrova::Pose& pose : header.routine->poses) anchors.insert(pose.root_id);
    EXPECT_GE(header.routine->poses.size(), 3u);
    EXPECT_GE(anchors.size(), 2u);
    EXPECT_TRUE(header.message.IsPresent());
}

TEST(DemoRoutineAnswers, PoseListAndCategoriesRead) {
    PosesData poses;
    // The text lookup passed in returns the key itself, so the pose list is read without a string
    // table.
    RoutineAnswerReader::ReadPoseList(JsonNode::Parse(DemoAnswer("pose_list.json")), poses,
                                      [](const std::string& key) { return key; });
    EXPECT_EQ(poses.StandingPoses->size(), 8u);
    EXPECT_FALSE(poses.FloorPoses->empty());
    EXPECT_FALSE(RoutineAnswerReader::Categories(JsonNode::Parse(DemoAnswer("routine_categories.json"))).empty());
}

TEST(DemoRoutineAnswers, ClipListNamesEveryClipTheDemoRoutineFetches) {
    std::set<std::string> listed = ClipList();
    // Only a clip that is fetched but not listed fails; the list may hold more than the routine
    // uses.
    for (const std::string& clip : ClipsNamedByDemo()) EXPECT_TRUE(listed.count(clip)) << clip << " is not made";
}

TEST(DemoRoutineAnswers, BuildMadeEveryClipInBothVoicesAsRealSpeech) {
    std::filesystem::path media = std::filesystem::path(APP_TEST_BINARY_DIR) / "demo-media";
    // A missing folder skips the test, but once the folder exists every listed clip has to be in
    // it for both voices.
    if (!std::filesystem::exists(media)) GTEST_SKIP() << "demo clips not made (espeak-ng or lame missing)";
    for (const char* voice : {"en_female", "en_male"}) {
        for (const std::string& clip : ClipList()) {
            std::filesystem::path file = media / "1.0.0" / "Audio" / voice / (clip + ".mp3");
            // Stops at the first missing file, so the decoder is not handed the bytes of a file
            // that could not be opened.
            ASSERT_TRUE(std::filesystem::exists(file)) << file;
            // Binary mode keeps the bytes as they are on platforms that translate line ends in
            // text files.
            std::ifstream in(file, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::string error;
            platform::AudioClip clip = platform::MpegAudioDecoder::Decode(bytes, error);
            // Spoken words, not silence or a stub: at least a few tenths of a second.
            EXPECT_GT(clip.Length, 0.3f) << file << " " << error;
        }
    }
}

} // namespace
