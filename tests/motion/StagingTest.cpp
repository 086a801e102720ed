/*
 * Drives ProgressionStaging on top of the playback fixture: timed camera moves, clamping of tour
 * stop camera values, loading of the gym and the choice of the active background. Staging and the
 * fixture's manager share state, so a test sets something through one and reads it back through
 * the other, from the camera or from the recorded routine calls. Results that need time are
 * checked after RunSeconds, Step or RunUntil. Two tests work without staging: one draws random gym
 * prop positions, the other builds a tour stop asset.
 */
#include "PlaybackFixture.h"

#include "motion/CameraParameters.h"
#include "motion/CoachSceneContent.h"
#include "motion/DayNight.h"
#include "motion/HideObjects.h"
#include "motion/ProgressionStaging.h"
#include "motion/ProgressionVoice.h"
#include "motion/RoomRandomPosition.h"
#include "motion/TourStopLimits.h"
#include "platform/assets/Addressables.h"
#include "platform/base/Random.h"
#include "platform/runtime/Time.h"

#include <memory>
#include <string>

namespace {

using Setting = ProgressionManager::CameraSetting;

class StagingTest : public PlaybackFixture {
protected:
    // The base set-up runs first because cam and coach are used right after it. Content and
    // download time are set before staging is added, since staging loads the gym without being
    // asked by a test.
    void SetUp() override {
        PlaybackFixture::SetUp();
        CoachSceneContent::RegisterAll();
        platform::Addressables::SetDownloadSeconds(0.5f);
        hider = cam->gameObject()->AddComponent<HideObjects>();
        voice = coach->AddComponent<ProgressionVoice>();
        staging = coach->AddComponent<ProgressionStaging>();
    }

    // A tour stop of the given name, with its own camera values.
    platform::GameObject* Stop(const std::string& name, float distance = -9, float angle = 12, float field = 55) {
        // Target is made a child of the stop, so a test can find it again and compare it with what
        // the fader was given. The defaults -9, 12 and 55 are what to expect where a stop's own
        // values win over those passed in.
        platform::GameObject* stop = platform::GameObject::Create(name);
        auto* parameters = stop->AddComponent<CameraParameters>();
        parameters->Distance = distance;
        parameters->Angle = angle;
        parameters->CameraField = field;
        parameters->Target = platform::GameObject::Create("Target", stop)->transform();
        voice->DownloadTourSounds(name, "", "");
        return stop;
    }
    void Move(const Setting& from, const Setting& to, float seconds) { staging->StartMove(from, to, seconds); }

    HideObjects* hider = nullptr;
    ProgressionVoice* voice = nullptr;
    ProgressionStaging* staging = nullptr;
};

// The easing is s = t * t * (3 - 2 * t). With t = 0.5 / 2.0 = 0.25 this is 0.0625 * 2.5 = 0.15625,
// so the pitch stands near 37.97 and the field at 43.125. A linear ease would give 33.75 and 45,
// outside the tolerance of 0.3.
TEST_F(StagingTest, CameraEasesWithASmoothstepAndLeavesOffATenthAfterTheMove) {
    Move(ProgressionManager::CamHighNear, ProgressionManager::CamLevel, 2.0f);
    staging->SetFieldOfViewMove(40, 60);
    RunSeconds(0.5f); // t = 0.25: s = 0.15625
    EXPECT_NEAR(camBase->eulerAngles().x, 45 * (1 - 0.15625f), 0.3f);
    EXPECT_NEAR(cam->fieldOfView, 40 + 20 * 0.15625f, 0.3f);
    RunSeconds(0.5f); // t = 0.5: halfway
    EXPECT_NEAR(camBase->eulerAngles().x, 22.5f, 0.3f);
    // The camera sits 0.3 further back than the distance of the setting, here -2.9 midway between
    // the two, and below -7.3 for -7.
    EXPECT_NEAR(cam->transform()->localPosition().z, -2.9f - 0.3f, 0.01f);
    EXPECT_NEAR(cam->fieldOfView, 50, 0.3f);

    RunSeconds(1.05f); // past the end: the end setting is written until 2.2 s
    // About 2.05 s have passed, which is over the duration but under 1.1 * 2 = 2.2 s, so the next
    // step still replaces this height of 2 with the end setting's 1.
    manager->camSetup(0, 10, 2, -7, 0);
    Step();
    EXPECT_NEAR(camBase->position().y, 1.0f, 1e-4f) << "overwritten by the easing";
    RunSeconds(0.2f);
    manager->camSetup(0, 10, 2, -7, 0);
    RunSeconds(0.5f);
    EXPECT_NEAR(camBase->position().y, 2.0f, 1e-4f) << "a direct setting holds after 1.1 times the duration";
    EXPECT_NEAR(cam->transform()->localPosition().z, -7.3f, 1e-4f);
}

TEST_F(StagingTest, MoveWithoutDurationOrWithoutFieldEasingLeavesTheCamera) {
    staging->SetFieldOfViewMove(0, 90);
    cam->fieldOfView = 33;
    Move(ProgressionManager::CamHighNear, ProgressionManager::CamLevel, 1.0f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 33) << "no field easing while it starts at 0";

    manager->camSetup(0, 0, 3, -4, 0);
    // A move with no duration must not jump to its end either: CamLevel would bring height 1, but
    // the 3 set just before stays.
    Move(ProgressionManager::CamHighNear, ProgressionManager::CamLevel, 0.0f);
    RunSeconds(0.5f);
    EXPECT_NEAR(camBase->position().y, 3.0f, 1e-4f);
}

TEST_F(StagingTest, TourStopLimitsClampTheBackEndsCameraValues) {
    struct Case {
        const char* scene;
        float distance, angle, field;
        float wantDistance, wantAngle, wantField;
    };
    // Distances are negative, so the far bound is the smaller number: for Dinasaur -200 becomes
    // -150 and -20 becomes -50. A field of 0 gives way to the stop's own 55. Field bounds differ
    // by stop: 75 becomes 60 for Pinto but stands for Egg, which allows 60 to 80.
    const Case cases[] = {
        {"Dinasaur", -200, 10, 0, -150, 10, 55},
        {"Dinasaur", -20, -1, 0, -50, 12, 55},
        {"Sundial", 0, 35, 0, -9, 20, 55},
        {"Teepee", -10, 50, 0, -10, 40, 55},
        {"Pinto", -5, 10, 75, -8, 10, 60},
        {"Egg", -5, 10, 75, -7, 10, 75},
        {"Egg", -5, 10, 50, -7, 10, 60},
        {"Egg", -5, 10, 90, -7, 10, 80},
        // Outside the table the stop's own distance and pitch stand.
        {"Elsewhere", -200, 35, 70, -9, 12, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.distance) + " " + std::to_string(c.field));
        // Releasing the last stop keeps the list at two entries, the gym and the new stop;
        // clearing the calls lets SceneAdded be counted afresh.
        manager->ReleaseTourScene();
        routine.Calls.clear();
        platform::GameObject* stop = Stop(c.scene);
        staging->AddBGAssetToList(stop, c.distance, c.angle, c.field);
        EXPECT_FLOAT_EQ(staging->tourDistance(), c.wantDistance);
        EXPECT_FLOAT_EQ(staging->tourAngle(), c.wantAngle);
        EXPECT_FLOAT_EQ(staging->cameraField(), c.wantField);
        EXPECT_EQ(routine.Count("SceneAdded"), 1);
        ASSERT_EQ(staging->backgrounds().size(), 2u);
        EXPECT_TRUE(hider->enabled());
        EXPECT_EQ(hider->target.Get(), stop->FindChild("Target")->transform());
        EXPECT_FLOAT_EQ(hider->ds, c.wantDistance);
    }
    EXPECT_FALSE(TourStopLimits::For("teepee")) << "names match exactly";
    EXPECT_EQ(TourStopLimits::For("Three Sisters")->FarBound, -60);
}

TEST_F(StagingTest, GymLoadsUnderTheHolderAndLeavesWhenDisabled) {
    EXPECT_FALSE(hider->enabled()) << "the fader is off until a tour stop is staged";
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return manager->RoomDownloaded(); }, 300));
    EXPECT_FALSE(staging->RoomLoadFailed());
    platform::GameObject* dressed = gym->FindChild("Gym");
    ASSERT_NE(dressed, nullptr);
    EXPECT_NE(dressed->GetComponent<DayNight>(), nullptr);
    EXPECT_NE(dressed->GetComponent<RoomRandomPosition>(), nullptr);

    staging->SetEnabled(false);
    RunSeconds(0.1f);
    EXPECT_FALSE(manager->RoomDownloaded());
    EXPECT_EQ(gym->FindChild("Gym"), nullptr);
}

TEST_F(StagingTest, GymThatFailsToLoadTellsTheRoutineScreen) {
    // SetUp has already added an enabled staging component, so it is switched off and on again
    // around the failure to make a new load meet it.
    staging->SetEnabled(false);
    platform::Addressables::SetDownloadFailure("NewGym", "HTTP/1.1 403 Forbidden");
    staging->SetEnabled(true);
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return staging->RoomLoadFailed(); }, 300));
    EXPECT_FALSE(manager->RoomDownloaded());
}

TEST_F(StagingTest, BackgroundPastTheListFallsBackToTheGym) {
    EXPECT_EQ(staging->ActiveBackground(), gym);
    // Index 1 is one past a list that holds the gym alone. The stop added below takes that place
    // and is then returned.
    manager->SetBackgroundIndex(1);
    EXPECT_EQ(staging->ActiveBackground(), gym);
    platform::GameObject* stop = Stop("Teepee");
    staging->AddBGAssetToList(stop, -5, 10, 60);
    EXPECT_EQ(staging->ActiveBackground(), stop);
}

TEST_F(StagingTest, GymPropsLandWithinTheirRanges) {
    RoomRandomPosition props;
    platform::GameObject* ball = platform::GameObject::Create("Ball2");
    platform::GameObject* cylinder = platform::GameObject::Create("Cylinder3");
    ball->transform()->SetLocalPosition({0, 0.15f, 0});
    cylinder->transform()->SetLocalPosition({0, 0.3f, 0});
    props._ball2 = ball->transform();
    props._cylinder3 = cylinder->transform();
    // The props are not put back between draws, so positions that built on the last draw would
    // drift out of range. The ball's x runs from -1.36 to -0.34 and the cylinder's from 0.72 to
    // 1.65, which keeps them apart. The 1e-5 allows for float rounding.
    for (int i = 0; i < 200; ++i) {
        props.randomPosition();
        const glm::vec3 b = ball->transform()->localPosition(), c = cylinder->transform()->localPosition();
        ASSERT_GE(b.x, -0.94f - 0.42f - 1e-5f);
        ASSERT_LE(b.x, -0.94f + 0.6f + 1e-5f);
        ASSERT_GE(b.z, -2.66f - 2.06f - 1e-5f);
        ASSERT_LE(b.z, -2.66f + 0.6f + 1e-5f);
        ASSERT_FLOAT_EQ(b.y, 0.15f);
        ASSERT_GE(c.x, 0.72f - 1e-5f);
        ASSERT_LE(c.x, 0.72f + 0.93f + 1e-5f);
        ASSERT_GE(c.z, -3.07f - 1.65f - 1e-5f);
        ASSERT_LE(c.z, -3.07f + 0.44f + 1e-5f);
        ASSERT_FLOAT_EQ(c.y, 0.3f);
        const glm::vec3 up = cylinder->transform()->up();
        ASSERT_NEAR(up.y, 1.0f, 1e-4f) << "turned about the vertical axis only";
    }
}

TEST_F(StagingTest, SkipButtonAsksToEndTheTourClip) {
    staging->SkipTour();
    EXPECT_TRUE(staging->skipTourIntro());
}

TEST_F(StagingTest, TourStopAssetsCarryTheirCameraValues) {
    platform::GameObject* stop = platform::Addressables::BuildAsset("Sundial", nullptr);
    ASSERT_NE(stop, nullptr);
    auto* parameters = stop->GetComponent<CameraParameters>();
    ASSERT_NE(parameters, nullptr);
    EXPECT_LT(parameters->Distance, -10);
    EXPECT_GT(parameters->Distance, -30);
    EXPECT_EQ(parameters->Target.Get(), stop->FindChild("Target")->transform());
}

} // namespace
