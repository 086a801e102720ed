/*
 * Enters the player with different background answers, tour stops and sign-in states, and checks
 * which scene ends up beside the gym and that it is released again. The server's answers are set
 * before the player's scene opens, and the stop is chosen between opening the scene and entering
 * the player. From there the tests wait for the player's own flags, since the chain runs over
 * several frames. The gym counts as the first background, so a list of one means that nothing was
 * added.
 */
#include "PlayerFixture.h"

#include "platform/runtime/SceneManager.h"

#include <gtest/gtest.h>

namespace {

struct BackgroundCase {
    // Also becomes the suffix of the generated test's name, so it must be unique and hold no
    // spaces or punctuation.
    const char* name;
    int seasonalScene;       // the background answer's "scene"
    int stopId;              // ToursData.SelectedStopId before the entry
    bool tourAnswerFails;
    bool signedIn;
    int bcGroundId;          // the background the routine plays in
    std::string placed;      // the object added after the gym under the coach scene's locations; empty: none
    bool seasonalSceneLoaded;
};

class RoutineBackground : public PlayerFixture, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(RoutineBackground, TheBackgroundChainPlacesItsSceneAndStartStillComes) {
    const BackgroundCase& c = GetParam();
    Server().Route("GET", "/api/routine_backgrounds/get_scene",
                   loopback::Answer::Json(R"({"message":"ok","scene":)" + std::to_string(c.seasonalScene) + "}"));
    if (c.tourAnswerFails)
        Server().Route("POST", "/api/tours/getTourForRoutine", loopback::Answer::Json(R"({"errors":"no stop"})"));
    if (c.signedIn) platform::PlayerPrefs::SetString(Strings::DoneLogin, "yes");
    OpenPlayerScene();
    tours->SelectedStopId = c.stopId;
    EnterPlayer();

    // The flag also comes up when the chain ends in the plain gym, so it marks the end of the
    // chain in every case here.
    ASSERT_TRUE(RunUntil([&] { return player->tourSceneInstantiated(); }));
    EXPECT_EQ(customize->BcGroundId, c.bcGroundId);
    // The manager keeps the answered number even where the background is not used: 24 without its
    // scene and 5 for a signed-out user both stay, though the routine plays in the gym.
    EXPECT_EQ(Manager()->ChristmasId(), c.seasonalScene);
    const auto& backgrounds = Manager()->GetComponent<ProgressionStaging>()->backgrounds();
    if (c.placed.empty()) {
        EXPECT_EQ(backgrounds.size(), 1u);
    } else {
        ASSERT_EQ(backgrounds.size(), 2u);
        ASSERT_TRUE(backgrounds[1]);
        EXPECT_EQ(backgrounds[1]->name(), c.placed);
        // A placed asset waits hidden until playback shows it.
        EXPECT_TRUE(c.seasonalSceneLoaded || !backgrounds[1]->activeSelf());
        EXPECT_EQ(backgrounds[1]->parent()->name(), Routine::LocationsName);
    }
    EXPECT_EQ(player->cristmasSceneLoaded(), c.seasonalSceneLoaded);
    // Whatever the chain came to, a failed tour answer included, the build must still reach Start.
    ASSERT_TRUE(RunUntil([&] { return StartShown(); }));
}

// A seasonal number can take three ways: 21 places an object like a tour stop does, 5 loads a
// scene of its own, and 24 has no scene to load and falls back to the gym. Stop ids 0 and 1 both
// mean the gym, while 11 asks for a real stop, which a failed answer turns back into the gym.
INSTANTIATE_TEST_SUITE_P(
    Chain, RoutineBackground,
    ::testing::Values(
        BackgroundCase{"TheGym", 0, 1, false, true, 0, "", false},
        BackgroundCase{"NoStopChosenIsTheGym", 0, 0, false, true, 0, "", false},
        BackgroundCase{"ATourStop", 0, 11, false, true, 1, "Teepee", false},
        BackgroundCase{"AFailedTourAnswerIsTheGym", 0, 11, true, true, 0, "", false},
        BackgroundCase{"Halloween", 21, 1, false, true, 1, "Halloween", false},
        BackgroundCase{"ADecemberDay", 5, 1, false, true, 1, Routine::SeasonalParentName, true},
        BackgroundCase{"ADecemberDayWithoutItsSceneIsTheGym", 24, 1, false, true, 0, "", false},
        BackgroundCase{"SignedOutIsThePlainGym", 5, 1, false, false, 0, "", false}),
    [](const ::testing::TestParamInfo<BackgroundCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerFixture, ATourStopFillsTheBannerAndItsSceneIsReleasedWhenTheUserGoesBack) {
    OpenPlayerScene();
    tours->SelectedStopId = 11;
    EnterPlayer();
    ASSERT_TRUE(RunUntil([&] { return player->tourSceneInstantiated(); }));
    auto label = [&](const std::string& name) {
        return player->gameObject()->FindChild(Routine::TourBannerName + "/" + name)->GetComponent<platform::Text>()->text();
    };
    EXPECT_EQ(label(Routine::StopLabelName), "The Big Teepee");
    EXPECT_EQ(label(Routine::CityLabelName), "Medicine Hat");
    EXPECT_EQ(label(Routine::TourLabelName), "Prairie Giants");
    // The tour stop is the one addressable instance alive at this point, so the 0 after going back
    // shows that it was released and not just hidden.
    EXPECT_EQ(platform::Addressables::InstanceCount(), 1);
    player->OnBackClicked();
    Step();
    EXPECT_EQ(platform::Addressables::InstanceCount(), 0);
    // Only the stop leaves the list; the gym remains for the next entry.
    EXPECT_EQ(Manager()->GetComponent<ProgressionStaging>()->backgrounds().size(), 1u);
}

TEST_F(PlayerFixture, ASeasonalSceneIsUnloadedWhenPlaybackReleasesIt) {
    Server().Route("GET", "/api/routine_backgrounds/get_scene", loopback::Answer::Json(R"({"message":"ok","scene":5})"));
    // Without the sign-in the same answer leads to the plain gym, and the wait below would never
    // end in a loaded scene.
    platform::PlayerPrefs::SetString(Strings::DoneLogin, "yes");
    OpenPlayerScene();
    EnterPlayer();
    ASSERT_TRUE(RunUntil([&] { return player->cristmasSceneLoaded(); }));
    player->ReleaseCristmasScene();
    EXPECT_FALSE(player->cristmasSceneLoaded());
    // The player's flag clears at once, but the unload takes further frames. A scene that is no
    // longer found and one that is found but not loaded both count as gone.
    ASSERT_TRUE(RunUntil([&] {
        auto* scene = platform::SceneManager::GetSceneByName("Xmas_Day05");
        return !scene || !scene->isLoaded();
    }));
}

} // namespace
