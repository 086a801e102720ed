/*
 * Runs scene and asset loading through simulated engine frames and checks what exists in the world
 * at each stage. The fixture registers builders for two downloadable scenes and one asset, sets
 * the download time to half a second and loads a loading scene. The tests start an operation,
 * advance time with Step, RunFrames, RunSeconds or RunUntil, then read the operation's state. The
 * root objects that the builders create serve as evidence: finding one by name means its scene was
 * built, and not finding it means the scene was never built or has been removed.
 */
#include "platform/assets/Addressables.h"
#include "platform/assets/BuiltInScenes.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <string>

using namespace platform;
using ::testing::HasSubstr;

namespace {

class AddressablesTest : public platform::test::EngineFixture {
protected:
    // Each scene builder makes one root with a name of its own, so GameObject::Find can tell the
    // scenes apart. "Loading" is registered with SceneManager, not Addressables, and its builder
    // has to be in place before LoadScene asks for it by name. It gives the tests a scene that a
    // single-mode load must replace and an additive load must leave alone.
    void SetUp() override {
        EngineFixture::SetUp();
        Addressables::SetDownloadSeconds(0.5f);
        Addressables::RegisterScene("MainScene", [](Scene& scene) { scene.CreateGameObject("MainRoot"); });
        Addressables::RegisterScene("NewGym", [](Scene& scene) { scene.CreateGameObject("GymRoot"); });
        Addressables::RegisterAsset("Teepee", [](GameObject* parent) { return GameObject::Create("Teepee", parent); });
        SceneManager::RegisterBuilder("Loading", [](Scene& scene) { scene.CreateGameObject("LoadingRoot"); });
        SceneManager::LoadScene("Loading");
    }
};

TEST_F(AddressablesTest, SceneDownloadedWithoutActivationIsBuiltOnlyWhenActivatedLater) {
    // The false argument asks for the download without activation, so the operation completes once
    // the content is there and the scene waits for ActivateAsync.
    auto load = Addressables::LoadSceneAsync("MainScene", LoadSceneMode::Single, false);
    int completions = 0;
    load->Completed = [&] { ++completions; };

    // Half of the download time has passed, and 0.25 / 0.5 gives a progress of 0.5. The tolerance
    // leaves room for time that advances in frames.
    RunSeconds(0.25f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_NEAR(load->Progress(), 0.5f, 0.05f);

    // Brings the total to 0.55 seconds, just past the 0.5 second download.
    RunSeconds(0.3f);
    ASSERT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Succeeded());
    EXPECT_EQ(completions, 1);
    // Downloaded, but nothing of it exists until activation; the loading scene stays.
    RunSeconds(5.0f);
    EXPECT_EQ(GameObject::Find("MainRoot"), nullptr);
    EXPECT_NE(GameObject::Find("LoadingRoot"), nullptr);
    // The result can be read after the download, but its scene pointer stays null until activation
    // has built the scene.
    EXPECT_EQ(load->Result().scene(), nullptr);

    auto activation = load->Result().ActivateAsync();
    ASSERT_NE(activation, nullptr);
    // Asking again returns the activation already under way instead of starting another.
    EXPECT_EQ(load->Result().ActivateAsync(), activation);
    // Activation takes two frames: after the first it reports 0.9 and is not done, after the
    // second it is done and the scenes have been swapped.
    Step();
    EXPECT_FLOAT_EQ(activation->Progress(), 0.9f);
    EXPECT_FALSE(activation->IsDone());
    Step();
    ASSERT_TRUE(activation->IsDone());
    EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("LoadingRoot"), nullptr); // single mode replaced it
    ASSERT_NE(load->Result().scene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), load->Result().scene());
    // Completed belongs to the load operation, so activating the scene later must not run it a
    // second time.
    EXPECT_EQ(completions, 1);
}

TEST_F(AddressablesTest, DownloadsRunWhileGameTimeIsFrozen) {
    // With a time scale of zero, game time stands still, so the load can only finish if its
    // download is measured in time that ignores the scale. RunUntil has a limit, so a download
    // tied to game time would fail the expectation and not hang the test.
    Time::SetTimeScale(0.0f);
    auto load = Addressables::LoadSceneAsync("NewGym", LoadSceneMode::Additive);
    EXPECT_TRUE(RunUntil([&] { return load->IsDone(); }, 60));
    EXPECT_TRUE(load->Succeeded());
}

TEST_F(AddressablesTest, FailedDownloadCarriesItsReasonAndBuildsNothing) {
    // The expected text is only a part of the reason, looked for inside the operation's exception
    // text. "NoSuchScene" is registered nowhere in the fixture, so that row fails on its key and
    // not on a refused download.
    struct Case {
        std::string key;
        std::string refusal;
        std::string expected;
    };
    const Case cases[] = {
        {"MainScene", "HTTP/1.1 403 Forbidden", "403 Forbidden"},
        {"MainScene", "Cannot connect to destination host", "Cannot connect"},
        {"NoSuchScene", "", "Invalid key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Addressables::SetDownloadFailure(c.key, c.refusal);
        LogCapture log;
        auto load = Addressables::LoadSceneAsync(c.key, LoadSceneMode::Single, false);
        int completions = 0;
        load->Completed = [&] { ++completions; };
        ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }, 120));
        EXPECT_EQ(load->Status(), AsyncOperationStatus::Failed);
        EXPECT_THAT(load->OperationException(), HasSubstr(c.expected));
        // Failure completes the operation as well, so code waiting on Completed is called once
        // whatever the outcome.
        EXPECT_EQ(completions, 1);
        // A failed load still has a result to ask, but it hands out no activation. Callers have to
        // check for null before they wait on it.
        EXPECT_EQ(load->Result().ActivateAsync(), nullptr);
        // A few more frames give a build that was started by mistake the time to show up before
        // the search for its root.
        RunFrames(3);
        EXPECT_EQ(GameObject::Find("MainRoot"), nullptr);
        EXPECT_FALSE(Addressables::IsDownloaded(c.key));
        Addressables::SetDownloadFailure(c.key, "");
    }
}

TEST_F(AddressablesTest, RetryAfterRefusalSucceedsAndLaterLoadsUseTheDownloadCache) {
    Addressables::SetDownloadFailure("MainScene", "HTTP/1.1 403 Forbidden");
    auto refused = Addressables::LoadSceneAsync("MainScene", LoadSceneMode::Single, false);
    ASSERT_TRUE(RunUntil([&] { return refused->IsDone(); }, 60));
    ASSERT_FALSE(refused->Succeeded());

    Addressables::SetDownloadFailure("MainScene", "");
    // The activation argument is left out here and the scene is built all the same, so MainRoot
    // exists as soon as the operation is done.
    auto retry = Addressables::LoadSceneAsync("MainScene", LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return retry->IsDone(); }, 120));
    ASSERT_TRUE(retry->Succeeded());
    EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
    EXPECT_TRUE(Addressables::IsDownloaded("MainScene"));

    // The retry has already downloaded this scene, so a single Step is enough where a fresh
    // download takes half a second. Activation is off, so success here speaks for the content
    // alone.
    auto cached = Addressables::LoadSceneAsync("MainScene", LoadSceneMode::Additive, false);
    Step();
    EXPECT_TRUE(cached->Succeeded());
}

TEST_F(AddressablesTest, AdditiveSceneLoadsBesideOthersAndUnloads) {
    auto gym = Addressables::LoadSceneAsync("NewGym", LoadSceneMode::Additive, true);
    ASSERT_TRUE(RunUntil([&] { return gym->IsDone(); }, 120));
    Scene* scene = gym->Result().scene();
    ASSERT_NE(scene, nullptr);
    // front() needs at least one root object, which the NewGym builder provides.
    EXPECT_EQ(scene->GetRootGameObjects().front()->name(), "GymRoot");
    EXPECT_NE(GameObject::Find("LoadingRoot"), nullptr);

    // The scene is unloaded through the operation that loaded it. Afterwards that operation
    // answers null for its scene, so whoever still holds it is not left with a pointer to a scene
    // that is gone.
    auto unload = Addressables::UnloadSceneAsync(gym);
    ASSERT_TRUE(RunUntil([&] { return unload->IsDone(); }, 5));
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_EQ(GameObject::Find("GymRoot"), nullptr);
    EXPECT_EQ(gym->Result().scene(), nullptr);
    EXPECT_NE(GameObject::Find("LoadingRoot"), nullptr);

    // Nothing is left to unload, so the second request is already done and failed when it is
    // returned, without a Step in between.
    auto again = Addressables::UnloadSceneAsync(gym);
    EXPECT_TRUE(again->IsDone());
    EXPECT_FALSE(again->Succeeded());
}

TEST_F(AddressablesTest, InstanceIsPlacedUnderItsParentAndReleased) {
    GameObject* location = GameObject::Create("Location");
    auto instantiate = Addressables::InstantiateAsync("Teepee", location);
    ASSERT_TRUE(RunUntil([&] { return instantiate->IsDone(); }, 120));
    ASSERT_TRUE(instantiate->Succeeded());
    GameObject* stop = instantiate->Result();
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->parent(), location);
    EXPECT_EQ(Addressables::InstanceCount(), 1);

    EXPECT_FALSE(Addressables::ReleaseInstance(location)); // not made by the content system
    EXPECT_TRUE(Addressables::ReleaseInstance(stop));
    // The release is given a frame to take effect before the result, the child count and the
    // instance count are read.
    Step();
    // The operation does not go on returning a released object: its result turns null, which tells
    // a holder that the instance is gone.
    EXPECT_EQ(instantiate->Result(), nullptr);
    EXPECT_EQ(location->childCount(), 0);
    EXPECT_EQ(Addressables::InstanceCount(), 0);
}

TEST_F(AddressablesTest, InstanceWhoseParentWentFailsInsteadOfLandingElsewhere) {
    GameObject* location = GameObject::Create("Location");
    auto instantiate = Addressables::InstantiateAsync("Teepee", location);
    // The parent goes away while the asset is still on its way. The operation must then end as
    // failed, and no Teepee may turn up at the top level or under another object.
    Object::Destroy(location);
    ASSERT_TRUE(RunUntil([&] { return instantiate->IsDone(); }, 120));
    EXPECT_FALSE(instantiate->Succeeded());
    EXPECT_EQ(GameObject::Find("Teepee"), nullptr);
}

TEST_F(AddressablesTest, BuiltInSceneLoadsThroughTheEngineLoaderOnly) {
    SceneManager::RegisterBuilder("HealthKitScene", [](Scene& scene) { scene.CreateGameObject("HealthRoot"); });
    auto load = BuiltInScenes::LoadSceneAsync("HealthKitScene", LoadSceneMode::Additive);
    ASSERT_NE(load, nullptr);
    // No download is involved, so the load is pending when it is returned and done after one Step.
    EXPECT_FALSE(load->IsDone());
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_NE(GameObject::Find("HealthRoot"), nullptr);
    EXPECT_NE(GameObject::Find("LoadingRoot"), nullptr);

    // The capture starts after the successful load, so it counts only the two refusals below.
    // "NewGym" is known to Addressables but not to SceneManager, and "Missing" to neither. Both
    // give a null operation, and together they leave two errors in the log.
    LogCapture log;
    EXPECT_EQ(BuiltInScenes::LoadSceneAsync("NewGym", LoadSceneMode::Additive), nullptr);
    EXPECT_EQ(BuiltInScenes::LoadSceneAsync("Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

} // namespace
