/*
 * Starts the demo back end in the test process and reads it over HTTP as a client would. The first
 * test checks the second tour in the list: its length, scene names and pictures. The second asks
 * for the tour of each unlocked stop and fetches the voice clips named in the answer. Addresses in
 * the answers are absolute, so both tests turn them into paths before the client asks for them.
 */
#include "loopback/DemoServer.h"
#include "motion/CoachScenes.h"
#include "platform/base/Content.h"
#include "platform/base/JsonNode.h"
#include "routine/TourStops.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// The demo's tours as the app reads them: a second tour long enough for the picker, scenes the
// coach scene can build, and pictures and clips the demo server itself serves.
class DemoTours : public ::testing::Test {
protected:
    void SetUp() override {
        server = loopback::DemoServer::Start(platform::Content::Path("demo"));
        clips = std::filesystem::path(APP_TEST_BINARY_DIR) / "demo-media";
        // The folder is served when it exists; the clip test makes the same check and skips
        // itself, while the picture test runs either way.
        if (std::filesystem::is_directory(clips)) server->ServeFolder("/media/", clips);
        // The port is known once the server has started, which is why the client is an optional
        // filled in here.
        client.emplace("127.0.0.1", server->Port());
    }
    // The path of an address on the demo server, or empty for another address.
    std::string PathOf(const std::string& address) const {
        const std::string base = server->BaseUrl();
        // Searching from the end with a limit of 0 matches at the start alone, so this is a prefix
        // test. The base is taken to end in a slash, which is cut off with it and put back: base
        // plus "media/a.mp3" gives "/media/a.mp3".
        return address.rfind(base, 0) == 0 ? "/" + address.substr(base.size()) : std::string();
    }
    // Gives 0 for an address elsewhere and for a request without an answer, so a comparison with
    // 200 fails in both cases.
    int StatusOf(const std::string& address) {
        const std::string path = PathOf(address);
        if (path.empty()) return 0;
        auto answer = client->Get(path);
        return answer ? answer->status : 0;
    }

    std::unique_ptr<loopback::Server> server;
    std::filesystem::path clips;
    std::optional<httplib::Client> client;
};

TEST_F(DemoTours, SecondTourHasEnoughBuildableStopsWithServedPictures) {
    auto answer = client->Get("/api/tours/list");
    ASSERT_TRUE(answer);
    const platform::JsonNode tours = platform::JsonNode::Parse(answer->body)["tours"];
    // Stops the test here if there is no second tour to index below.
    ASSERT_GE(tours.Elements().size(), 2u);
    const auto stops = tours.Elements()[1]["stops"].Elements();
    EXPECT_GT(stops.size(), TourStops::IncompleteStops);
    const auto& buildable = CoachScenes::TourStopNames();
    int unlocked = 0;
    for (const platform::JsonNode& stop : stops) {
        const std::string scene = stop["scene"].Elements()[0].AsString();
        SCOPED_TRACE(scene);
        // Checked before the skip below, so locked stops need a buildable scene too; the picture
        // is asked of unlocked ones.
        EXPECT_NE(std::find(buildable.begin(), buildable.end(), scene), buildable.end());
        if (!stop["unlocked"].AsBool()) continue;
        ++unlocked;
        EXPECT_EQ(StatusOf(stop["thumbnail"].AsString()), 200);
    }
    EXPECT_GE(unlocked, 2);
}

TEST_F(DemoTours, EveryUnlockedStopPlaysWithItsOwnSceneAndServedClips) {
    if (!std::filesystem::is_directory(clips)) GTEST_SKIP() << "the demo voice clips were not made";
    auto list = client->Get("/api/tours/list");
    ASSERT_TRUE(list);
    for (const platform::JsonNode& stop : platform::JsonNode::Parse(list->body)["tours"].Elements()[1]["stops"].Elements()) {
        if (!stop["unlocked"].AsBool()) continue;
        const int id = stop["id"].AsInt();
        SCOPED_TRACE(id);
        auto answer = client->Post("/api/tours/getTourForRoutine", R"({"stop_id":)" + std::to_string(id) + "}",
                                   "application/json");
        ASSERT_TRUE(answer);
        const platform::JsonNode tour = platform::JsonNode::Parse(answer->body)["tour"];
        EXPECT_EQ(tour["id"].AsInt(), id);
        EXPECT_EQ(tour["scene"]["name"].AsString(), stop["scene"].Elements()[0].AsString());
        for (const char* clip : {"pre_audio", "post_audio"}) {
            const std::string address = tour[clip].AsString();
            EXPECT_EQ(StatusOf(address), 200) << address;
            // The second coach's voice of the same clip.
            std::string male = address;
            // Swaps the six letters of the first "female", so "a_female.mp3" becomes "a_male.mp3".
            // An address without the word makes replace throw, which fails the test.
            male.replace(male.find("female"), 6, "male");
            EXPECT_EQ(StatusOf(male), 200) << male;
        }
    }
}

} // namespace
