#pragma once
#include "platform/runtime/SceneManager.h"
#include "platform/media/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class GameObject;
}

// The coach's scenes, built in code. Scenes ("NewGym", "HealthKitScene", "Xmas_Day01" to
// "Xmas_Day20") are builders for SceneManager or the addressable layer; tour stops and
// "Halloween" are assets built under a parent. Each builds the objects the motion code looks up
// by name; the motion code adds its components to them (wrap a builder to do so at load).
//
// Gym: "Gym" holding "RoundMat", the props "Ball2" and "Cylinder3", the dressings "Day" and
// "Night", "Walls" with "Wall 0" to "Wall 15" and "Stick" (hidden), the roof "Roof" with its
// panels and the trigger zone "RoofZone", the shelf "Shelf" with its own trigger zone; building
// it sets a light-map table of LightmapCount entries (the day band's maps).
// Tour stop: a root named after the stop with "RoundMat", the look target "Target" and
// scenery tagged "HideObject" with colliders between the camera and the coach.
class CoachScenes {
public:
    static constexpr const char* GymScene = "NewGym";
    static constexpr const char* HealthKitScene = "HealthKitScene";
    static constexpr const char* HalloweenAsset = "Halloween";
    static constexpr int LightmapCount = 3;
    static constexpr int WallCount = 16;

    using AssetBuilder = std::function<platform::GameObject*(platform::GameObject* parent)>;

    static const std::vector<std::string>& TourStopNames();
    // "Xmas_Day" followed by the two-digit day.
    static std::string XmasDayName(int day);

    static void BuildGym(platform::Scene& scene);
    static void BuildHealthKit(platform::Scene& scene);
    static void BuildXmasDay(platform::Scene& scene, int day);
    static platform::GameObject* BuildTourStop(const std::string& name, platform::GameObject* parent);
    static platform::GameObject* BuildHalloween(platform::GameObject* parent);
    // The gym's light-map colour maps of one band ("Day", "Sunset" or "Night").
    static std::vector<std::shared_ptr<platform::Texture>> GymLightmaps(const std::string& band);

    static std::vector<std::pair<std::string, platform::SceneManager::Builder>> SceneBuilders();
    static std::vector<std::pair<std::string, AssetBuilder>> AssetBuilders();
    // Registers every scene builder with SceneManager.
    static void RegisterAll();
};
