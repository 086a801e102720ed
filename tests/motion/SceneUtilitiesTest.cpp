/*
 * Tests the scenery helpers inside a running engine: lightmaps chosen by the hour, scenery hidden
 * between coach and camera, trigger zones that switch objects off and on, and bundles loaded over
 * HTTP. Each case builds the few objects it needs, changes the clock, a position or a path, lets
 * frames run and reads what is visible or logged. The bundle cases talk to a local loopback
 * server, so they also count the requests that arrive.
 */
#include "motion/DayNight.h"
#include "motion/HideObjects.h"
#include "motion/ItemColiderHelper.h"
#include "motion/LoadAssetBundles.h"
#include "motion/RoofHelper.h"
#include "loopback/Server.h"
#include "platform/assets/Addressables.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "platform/base/Clock.h"
#include "platform/runtime/GameObject.h"
#include "platform/world/LightmapSettings.h"
#include "platform/base/Log.h"
#include "platform/world/MeshRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/runtime/Scene.h"
#include "shell/model/Strings.h"
#include "support/EngineFixture.h"
#include "support/HttpReset.h"
#include "support/TempDataDir.h"

#include <chrono>
#include <memory>
#include <string>

using namespace platform;

namespace {

class SceneUtilitiesTest : public test::EngineFixture {};

// --- DayNight ---

struct HourCase {
    int hour, minute;
    const char* band;
    bool dayShown;
};

// The cases sit on both edges of each band: Day from 5:00 to 15:59, Sunset from 16:00 to 19:59,
// Night from 20:00 to 4:59 across midnight. Sunset has lightmaps of its own but still shows the
// day objects, so only Night swaps the dressing.
TEST_F(SceneUtilitiesTest, DayNightChoosesTheBandByTheLocalHour) {
    const HourCase cases[] = {
        {0, 0, "Night", false},   {4, 59, "Night", false},  {5, 0, "Day", true},        {15, 59, "Day", true},
        {16, 0, "Sunset", true},  {19, 59, "Sunset", true}, {20, 0, "Night", false},    {23, 59, "Night", false},
    };
    GameObject* gym = GameObject::Create("Gym");
    GameObject* day = GameObject::Create("Day", gym);
    GameObject* night = GameObject::Create("Night", gym);
    auto* dayNight = gym->AddComponent<DayNight>();
    dayNight->SetDressing(day, night);
    // Each band gets two maps while the table below has three entries, which leaves one entry to
    // prove that the rest is not touched.
    auto maps = [](const std::string& band) {
        return DayNight::Textures{Texture::Named(band + "0"), Texture::Named(band + "1")};
    };
    dayNight->SetLightmaps(maps("Day"), maps("Sunset"), maps("Night"));
    // The local hour is UTC shifted by the zone: a zone two hours ahead moves the clock on.
    Clock::SetUtcOffset(std::chrono::hours(2));

    for (const HourCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        const auto midnight = std::chrono::sys_days{std::chrono::year{2024} / 3 / 10};
        // The clock is fixed in UTC, so the two hours of the zone are taken off first. Local 0:00
        // becomes 22:00 on the day before, which the duration arithmetic handles without a special
        // case.
        Clock::SetFixed(midnight + std::chrono::hours(c.hour - 2) + std::chrono::minutes(c.minute));
        auto shadow = Texture::Named("shadow");
        // Rebuilt for every case: entry 0 needs its shadow mask back, and a band name left from
        // the round before could hide a missing replacement.
        LightmapSettings::SetLightmaps({{Texture::Named("old0"), nullptr, shadow},
                                        {Texture::Named("old1"), nullptr, nullptr},
                                        {Texture::Named("old2"), nullptr, nullptr}});
        dayNight->DayOrNightTextures();

        const auto table = LightmapSettings::lightmaps();
        ASSERT_EQ(table.size(), 3u);
        EXPECT_EQ(table[0].lightmapColor->name, std::string(c.band) + "0");
        EXPECT_EQ(table[1].lightmapColor->name, std::string(c.band) + "1");
        EXPECT_EQ(table[0].shadowMask, nullptr) << "a replaced entry carries the colour map only";
        EXPECT_EQ(table[2].lightmapColor->name, "old2") << "entries past the band's list stay";
        EXPECT_EQ(day->activeSelf(), c.dayShown);
        EXPECT_EQ(night->activeSelf(), !c.dayShown);
        EXPECT_EQ(dayNight->sunsetTime(), std::string(c.band) == "Sunset");
    }
}

// --- HideObjects ---

class HideObjectsTest : public SceneUtilitiesTest {
protected:
    // The coach's offset point and the camera both lie at height 1, ten units apart along z.
    // Scenery placed at that height with a z between -10 and 0 therefore stands in the line of
    // sight.
    void SetUp() override {
        SceneUtilitiesTest::SetUp();
        GameObject* camera = GameObject::Create("Camera");
        camera->transform()->SetPosition({0, 1, -10});
        _camera = camera->AddComponent<Camera>();
        _camera->SetAspect(0.5f);
        _hide = camera->AddComponent<HideObjects>();
        _hide->Fade = std::make_shared<Material>("Fade");
        GameObject* coach = GameObject::Create("Coach");
        _hide->target = coach->transform();
        _hide->offset = {0, 1, 0};
    }

    // A piece of scenery on the line between the coach (at the origin) and the camera.
    GameObject* Scenery(const std::string& name, const std::string& tag, float z) {
        GameObject* piece = GameObject::Create(name);
        piece->transform()->SetPosition({0, 1, z});
        piece->SetTag(tag);
        // The collider is what a ray can hit. At 4 by 4 it reaches well past the line of sight on
        // each side.
        piece->AddComponent<BoxCollider>()->size = {4, 4, 0.5f};
        // Each piece gets a material of its own, so a restored one can be told from Fade and from
        // another piece's.
        piece->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(name + " material"));
        return piece;
    }
    static MeshRenderer* Mesh(GameObject* object) { return object->GetComponent<MeshRenderer>(); }

    Camera* _camera = nullptr;
    HideObjects* _hide = nullptr;
};

TEST_F(HideObjectsTest, ClipPointsUseTheFieldOfViewInDegrees) {
    _camera->fieldOfView = 60.0f;
    _camera->nearClipPlane = 0.5f;
    Step();
    // No rotation and a position at zero make the points readable as plain offsets from the
    // camera.
    _hide->UpdateClipPoints(glm::quat(1, 0, 0, 0), {0, 0, 0});
    // 60 degrees divided by 2.24 is about 26.8 degrees, whose tangent is 0.505, so a is about
    // 0.252. Dividing by the aspect of 0.5 gives a height of about 0.505. Taking the 60 as radians
    // would give quite different points.
    const float a = 0.5f * std::tan(glm::radians(60.0f) / 2.24f);
    EXPECT_NEAR(_hide->ClipPoints[0].x, -a, 1e-5f);
    EXPECT_NEAR(_hide->ClipPoints[1].x, a, 1e-5f);
    EXPECT_NEAR(_hide->ClipPoints[0].y, a / 0.5f, 1e-5f);
    EXPECT_NEAR(_hide->ClipPoints[3].y, -a / 0.5f, 1e-5f);
    EXPECT_NEAR(_hide->ClipPoints[2].z, 0.5f, 1e-5f);
    EXPECT_NEAR(_hide->ClipPoints[4].z, -1.0f, 1e-5f) << "one unit behind the camera";
}

TEST_F(HideObjectsTest, SceneryHitOnceReappearsWithItsMaterialAfterTenTicks) {
    GameObject* rock = Scenery("Rock", HideObjects::HideTag, -5);
    // Read before the first frame, because after a hit the mesh already carries Fade.
    const auto original = Mesh(rock)->sharedMaterial();
    Step();
    ASSERT_FALSE(Mesh(rock)->enabled());
    EXPECT_EQ(Mesh(rock)->sharedMaterial(), _hide->Fade);
    // The distance runs from the coach's offset point to the fifth clip point behind the camera,
    // not to the camera itself.
    EXPECT_NEAR(_hide->ds, glm::distance(glm::vec3(0, 1, 0), _hide->ClipPoints[4]), 1e-4f);

    _hide->SetEnabled(false); // the search stops; the restore ticks go on
    // Restore ticks come a tenth of a second apart, so 0.95 seconds holds nine of them and the
    // next 0.1 brings the tenth.
    RunSeconds(0.95f);
    EXPECT_FALSE(Mesh(rock)->enabled()) << "nine ticks in";
    RunSeconds(0.1f);
    EXPECT_TRUE(Mesh(rock)->enabled()) << "the tenth tick shows it";
    EXPECT_EQ(Mesh(rock)->sharedMaterial(), original);
    EXPECT_TRUE(_hide->Hidden.empty());
}

TEST_F(HideObjectsTest, SceneryStaysHiddenWhileRaysKeepHittingIt) {
    GameObject* rock = Scenery("Rock", HideObjects::HideTag, -5);
    // Three seconds hold about thirty ticks, three times what a restore takes. The rock stays
    // hidden only if each new hit starts the count again.
    RunSeconds(3.0f);
    EXPECT_FALSE(Mesh(rock)->enabled());
    rock->transform()->SetPosition({30, 1, -5}); // out of the rays' way
    // The tick of the last hitting frame may count as the first of the ten.
    RunSeconds(0.85f);
    EXPECT_FALSE(Mesh(rock)->enabled());
    RunSeconds(0.2f);
    EXPECT_TRUE(Mesh(rock)->enabled());
}

TEST_F(HideObjectsTest, UntaggedSceneryAndAMissingTargetHideNothing) {
    GameObject* tree = Scenery("Tree", "Untagged", -5);
    RunSeconds(0.5f);
    EXPECT_TRUE(Mesh(tree)->enabled());

    GameObject* rock = Scenery("Rock", HideObjects::HideTag, -6);
    // No frame runs between creating the rock and dropping the target, so the rock, tagged and in
    // the line of sight, is never hidden beforehand.
    _hide->target.Reset();
    RunSeconds(0.5f);
    EXPECT_TRUE(Mesh(rock)->enabled());
}

TEST_F(HideObjectsTest, DestroyedSceneryIsDroppedFromTheHiddenSet) {
    GameObject* rock = Scenery("Rock", HideObjects::HideTag, -5);
    Step();
    ASSERT_EQ(_hide->Hidden.size(), 1u);
    Object::Destroy(rock);
    // Far shorter than the ten ticks of a normal restore, so the set empties because the object is
    // gone and not because its count ran out.
    RunSeconds(0.2f);
    EXPECT_TRUE(_hide->Hidden.empty());
}

// --- Trigger zones ---

class TriggerZoneTest : public SceneUtilitiesTest {
protected:
    GameObject* Visitor(const std::string& name, const glm::vec3& at) {
        GameObject* visitor = GameObject::Create(name);
        visitor->transform()->SetPosition(at);
        visitor->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
        return visitor;
    }
    // The box is centred on the object and spans -1 to 1 on each axis. A visitor at x 5 is
    // outside, one at 0 or 0.5 inside.
    static GameObject* Zone(const std::string& name) {
        GameObject* zone = GameObject::Create(name);
        auto* box = zone->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {2, 2, 2};
        return zone;
    }
};

// Entering hides the listed objects and leaving shows them, with no count of who is inside. The
// panel is not listed; it disappears because its parent does.
TEST_F(TriggerZoneTest, RoofShowsAgainWhenAnyColliderLeavesAlthoughAnotherIsInside) {
    GameObject* roof = GameObject::Create("Roof");
    GameObject* panel = GameObject::Create("Panel", roof);
    auto* helper = Zone("RoofZone")->AddComponent<RoofHelper>();
    helper->_hideObjectsList = {roof};

    GameObject* first = Visitor("Camera", {5, 0, 0});
    GameObject* second = Visitor("Coach", {5, 0, 0});
    // This frame runs with both visitors outside, so the move that follows is a real entry into
    // the zone.
    Step();
    first->transform()->SetPosition({0, 0, 0});
    Step();
    EXPECT_FALSE(roof->activeSelf());
    EXPECT_FALSE(panel->activeInHierarchy());
    second->transform()->SetPosition({0, 0, 0});
    Step();
    first->transform()->SetPosition({5, 0, 0});
    Step();
    EXPECT_TRUE(roof->activeSelf()) << "shown although the second collider is still inside";
}

TEST_F(TriggerZoneTest, ItemHidesItsOwnMeshWhileAColliderIsInside) {
    GameObject* shelf = Zone("Shelf");
    auto* mesh = shelf->AddComponent<MeshRenderer>();
    shelf->AddComponent<ItemColiderHelper>();
    GameObject* camera = Visitor("Camera", {5, 0, 0});
    Step();
    camera->transform()->SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_FALSE(mesh->enabled());
    camera->transform()->SetPosition({5, 0, 0});
    Step();
    EXPECT_TRUE(mesh->enabled());
}

// --- LoadAssetBundles ---

class LoadAssetBundlesTest : public SceneUtilitiesTest {
protected:
    void SetUp() override {
        SceneUtilitiesTest::SetUp();
        testsupport::ResetHttp();
        _server = std::make_unique<loopback::Server>();
        // The bundle answer names the assets it holds; what Teepee builds is registered separately
        // below. Both are needed before an object can appear.
        _server->Route("GET", "/bundles/tours",
                       loopback::Answer::Text(R"({"name":"tours","assets":["Teepee"]})", "application/octet-stream"));
        Addressables::RegisterAsset("Teepee", [](GameObject* parent) { return GameObject::Create("Teepee", parent); });
    }
    // HTTP is reset while the server still exists, and the engine is taken down after both.
    void TearDown() override {
        testsupport::ResetHttp();
        _server.reset();
        SceneUtilitiesTest::TearDown();
    }
    // Path and asset name are set after AddComponent, so loading must not begin until a later
    // frame. The failure case relies on this too when it changes the path afterwards.
    LoadAssetBundles* Loader(const std::string& asset) {
        auto* loader = GameObject::Create("Loader")->AddComponent<LoadAssetBundles>();
        loader->path = _server->BaseUrl() + "bundles/tours";
        loader->bgName = asset;
        return loader;
    }
    int Requests(const std::string& method) const {
        return static_cast<int>(_server->RequestsTo(method, "/bundles/tours").size());
    }

    TempDataDir _data;
    std::unique_ptr<loopback::Server> _server;
};

TEST_F(LoadAssetBundlesTest, PlacesTheAssetAndStoresTheZeroHashAsTheBundleVersion) {
    LogCapture log;
    auto* loader = Loader("Teepee");
    ASSERT_TRUE(RunUntil([&] { return GameObject::Find("Teepee") != nullptr; }, 2000));
    EXPECT_NE(loader->tourAssets(), nullptr);
    EXPECT_TRUE(log.Contains("Load OK!"));
    EXPECT_EQ(PlayerPrefs::GetString(Strings::BundleHash), std::string(32, '0'));
    EXPECT_EQ(Requests("HEAD"), 1);
    EXPECT_EQ(Requests("GET"), 1);
}

TEST_F(LoadAssetBundlesTest, MissingAssetAndFailedBundleAreLogged) {
    {
        // The inner block ends this capture before the next begins, so each message is looked for
        // in its own log.
        LogCapture log;
        Loader("Sundial");
        ASSERT_TRUE(RunUntil([&] { return log.Contains("ASSET DOES NOT EXIST"); }, 2000));
    }
    LogCapture log;
    auto* loader = Loader("Teepee");
    // The server has no route for this path, so the bundle itself fails, whereas Sundial above
    // fails only inside a bundle that loads.
    loader->path = _server->BaseUrl() + "bundles/missing";
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Load error"); }, 2000));
    EXPECT_EQ(loader->tourAssets(), nullptr);
}

TEST_F(LoadAssetBundlesTest, AStoredHashIsKeptAsTheBundleVersion) {
    const std::string hash = "0123456789abcdef0123456789abcdef";
    PlayerPrefs::SetString(Strings::BundleHash, hash);
    Loader("Teepee");
    ASSERT_TRUE(RunUntil([&] { return GameObject::Find("Teepee") != nullptr; }, 2000));
    EXPECT_EQ(PlayerPrefs::GetString(Strings::BundleHash), hash);
    // Each start clears the cache first, so even a real hash downloads again.
    Loader("Teepee");
    // The first Teepee is still in the scene, so finding one would not prove a second load; the
    // requests are counted instead. The result of the wait is ignored because the check below
    // reports the actual number.
    RunUntil([&] { return Requests("GET") == 2; }, 2000);
    EXPECT_EQ(Requests("GET"), 2);
}

} // namespace
