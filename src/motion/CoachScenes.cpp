/*
 * Creates the coach's scenes and downloadable assets from code, as named objects with simple
 * renderers and colliders. The Build functions do the construction; SceneBuilders and
 * AssetBuilders pair each of them with the name it is registered under, and a caller runs them
 * later. Object names and the "HideObject" tag are what the motion code searches for, so they must
 * stay in step with it. Building the gym also sets the light-map table, which is reached through a
 * static call and not through the scene.
 */
#include "motion/CoachScenes.h"

#include "platform/world/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/world/LightmapSettings.h"
#include "platform/world/MeshRenderer.h"
#include "platform/runtime/Scene.h"
#include "platform/world/SphereCollider.h"
#include "platform/runtime/Transform.h"

#include <cstdio>

using namespace platform;

namespace {

GameObject* Prop(GameObject* parent, const std::string& name, const glm::vec3& local, bool active = true) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(local);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(name));
    object->SetActive(active);
    return object;
}

// A trigger box with no renderer, so it detects overlap without being drawn or blocking anything.
GameObject* Zone(GameObject* parent, const std::string& name, const glm::vec3& local, const glm::vec3& size) {
    GameObject* zone = GameObject::Create(name, parent);
    zone->transform()->SetLocalPosition(local);
    auto* box = zone->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return zone;
}

GameObject* Mat(GameObject* parent, const std::string& name) {
    GameObject* mat = Prop(parent, name, {0, 0.01f, 0});
    mat->transform()->SetLocalScale({2.0f, 0.02f, 1.0f});
    return mat;
}

} // namespace

// Each string is both the asset's key and the name of its root object, and DressTourStop looks up
// the camera limits by that root name. Change a spelling only together with those limits.
const std::vector<std::string>& CoachScenes::TourStopNames() {
    static const std::vector<std::string> names{"Teepee", "Sundial", "Dinasaur", "Beaverlodge", "Saussage", "Pyrogy",
                                                "Bee", "Egg", "Pinto", "Three Sisters", "Mushrooms", "Vulcan"};
    return names;
}

std::string CoachScenes::XmasDayName(int day) {
    char buffer[16];
    // Pads to two digits: 1 gives "Xmas_Day01" and 20 gives "Xmas_Day20". The buffer leaves room
    // for seven characters after the prefix, and snprintf cuts off anything longer.
    std::snprintf(buffer, sizeof buffer, "Xmas_Day%02d", day);
    return buffer;
}

std::vector<std::shared_ptr<Texture>> CoachScenes::GymLightmaps(const std::string& band) {
    std::vector<std::shared_ptr<Texture>> maps;
    // "Day" gives "Gym_Day_0" to "Gym_Day_2", in light-map index order.
    for (int i = 0; i < LightmapCount; ++i) maps.push_back(Texture::Named("Gym_" + band + "_" + std::to_string(i)));
    return maps;
}

void CoachScenes::BuildGym(Scene& scene) {
    GameObject* gym = GameObject::Create("Gym", scene);
    Mat(gym, "RoundMat");
    Prop(gym, "Ball2", {-0.94f, 0.15f, -2.66f})->AddComponent<SphereCollider>();
    Prop(gym, "Cylinder3", {0.72f, 0.3f, -3.07f})->AddComponent<BoxCollider>();

    GameObject* day = GameObject::Create("Day", gym);
    Prop(day, "Sun Lights", {0, 4, 0});
    Prop(day, "Day Windows", {0, 2, 5});
    GameObject* night = GameObject::Create("Night", gym);
    Prop(night, "Night Lamps", {0, 3, 0});
    Prop(night, "Night Windows", {0, 2, 5});
    // Day stays active and Night is hidden, which matches the day maps set at the end.
    night->SetActive(false);

    GameObject* walls = GameObject::Create("Walls", gym);
    for (int i = 0; i < WallCount; ++i) {
        // Walls stand round the mat; which index sits where belongs to the gym.
        const float angle = glm::radians(22.5f * i);
        // The step of 22.5 degrees is 360 / 16, so it has to change with WallCount. Wall 0 stands
        // at (0, 1, 1.5), Wall 4 at (1.5, 1, 0) and Wall 8 at (0, 1, -1.5). Each wall is hidden by
        // its own flag, not through "Walls".
        Prop(walls, "Wall " + std::to_string(i), {1.5f * std::sin(angle), 1.0f, 1.5f * std::cos(angle)}, false);
    }
    Prop(gym, "Stick", {0.4f, 0.9f, 0.3f}, false);

    GameObject* roof = GameObject::Create("Roof", gym);
    for (int i = 0; i < 4; ++i) Prop(roof, "Roof Panel " + std::to_string(i), {0, 3.5f, -2.0f + 1.5f * i});
    // The zone is a sibling of "Roof", so deactivating the roof leaves the trigger working.
    Zone(gym, "RoofZone", {0, 3.0f, 0}, {6, 1, 6});
    GameObject* shelf = Prop(gym, "Shelf", {2.5f, 1.0f, -1.0f});
    auto* shelfZone = shelf->AddComponent<BoxCollider>();
    shelfZone->isTrigger = true;
    shelfZone->size = {1.0f, 2.0f, 1.0f};

    std::vector<LightmapData> table;
    for (const auto& map : GymLightmaps("Day")) table.push_back({map, nullptr, nullptr});
    LightmapSettings::SetLightmaps(std::move(table));
}

void CoachScenes::BuildHealthKit(Scene& scene) { GameObject::Create("HealthKit", scene); }

void CoachScenes::BuildXmasDay(Scene& scene, int day) {
    GameObject* root = GameObject::Create(XmasDayName(day), scene);
    Prop(root, "Xmas Tree", {1.5f, 0, 1.5f});
    Prop(root, "Snow", {0, 0, 0});
    Mat(root, "RoundMat");
}

GameObject* CoachScenes::BuildTourStop(const std::string& name, GameObject* parent) {
    GameObject* stop = GameObject::Create(name, parent);
    Mat(stop, "RoundMat");
    GameObject::Create("Target", stop)->transform()->SetLocalPosition({0, 1, 0});
    GameObject* scenery = GameObject::Create("Scenery", stop);
    for (int i = 0; i < 3; ++i) {
        // The pieces stand in a row behind the mat at z -4, -7 and -10.
        GameObject* piece = Prop(scenery, name + " Scenery " + std::to_string(i), {0, 1, -4.0f - 3.0f * i});
        piece->SetTag("HideObject");
        piece->AddComponent<BoxCollider>()->size = {2, 2, 0.5f};
    }
    return stop;
}

GameObject* CoachScenes::BuildHalloween(GameObject* parent) {
    // There is no "Target" here, unlike in a tour stop.
    GameObject* root = GameObject::Create(HalloweenAsset, parent);
    Prop(root, "Pumpkins", {1.2f, 0, 1.0f});
    Mat(root, "RoundMat");
    return root;
}

std::vector<std::pair<std::string, SceneManager::Builder>> CoachScenes::SceneBuilders() {
    std::vector<std::pair<std::string, SceneManager::Builder>> builders{
        {GymScene, [](Scene& scene) { BuildGym(scene); }},
        {HealthKitScene, [](Scene& scene) { BuildHealthKit(scene); }}};
    for (int day = 1; day <= 20; ++day)
        builders.emplace_back(XmasDayName(day), [day](Scene& scene) { BuildXmasDay(scene, day); });
    return builders;
}

std::vector<std::pair<std::string, CoachScenes::AssetBuilder>> CoachScenes::AssetBuilders() {
    std::vector<std::pair<std::string, AssetBuilder>> builders{{HalloweenAsset, [](GameObject* p) { return BuildHalloween(p); }}};
    for (const auto& name : TourStopNames())
        builders.emplace_back(name, [name](GameObject* parent) { return BuildTourStop(name, parent); });
    return builders;
}

void CoachScenes::RegisterAll() {
    // Registers the builders as they are, without the dressing that CoachSceneContent::RegisterAll
    // wraps round the gym.
    for (auto& [name, builder] : SceneBuilders()) SceneManager::RegisterBuilder(name, builder);
}

