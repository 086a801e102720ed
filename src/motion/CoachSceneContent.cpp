/*
 * Connects the plain scene and asset builders of CoachScenes to the motion components. RegisterAll
 * wraps the gym builder so that DressGym runs after it, and each tour stop builder so that
 * DressTourStop does. The order matters because both dressers find their objects by name in what
 * was just built.
 */
#include "motion/CoachSceneContent.h"

#include "motion/CameraParameters.h"
#include "motion/DayNight.h"
#include "motion/ItemColiderHelper.h"
#include "motion/RoofHelper.h"
#include "motion/RoomRandomPosition.h"
#include "motion/RoundMat.h"
#include "motion/TourStopLimits.h"
#include "platform/assets/Addressables.h"
#include "motion/CoachScenes.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"

#include <algorithm>

using platform::GameObject;

void CoachSceneContent::DressGym(platform::Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) {
        // Only a root named "Gym" is dressed; a scene without one is left as it is.
        if (root->name() != "Gym") continue;
        auto* dayNight = root->AddComponent<DayNight>();
        dayNight->SetDressing(root->FindChild("Day"), root->FindChild("Night"));
        dayNight->SetLightmaps(CoachScenes::GymLightmaps("Day"), CoachScenes::GymLightmaps("Sunset"),
                               CoachScenes::GymLightmaps("Night"));
        auto* props = root->AddComponent<RoomRandomPosition>();
        if (GameObject* ball = root->FindChild("Ball2")) props->_ball2 = ball->transform();
        if (GameObject* cylinder = root->FindChild("Cylinder3")) props->_cylinder3 = cylinder->transform();
        if (GameObject* mat = root->FindChild("RoundMat")) mat->AddComponent<RoundMat>();
        // The helper is added only when both the zone and the roof exist.
        if (GameObject* zone = root->FindChild("RoofZone"))
            if (GameObject* roof = root->FindChild("Roof")) zone->AddComponent<RoofHelper>()->_hideObjectsList = {roof};
        if (GameObject* shelf = root->FindChild("Shelf")) shelf->AddComponent<ItemColiderHelper>();
    }
}

void CoachSceneContent::DressTourStop(GameObject* stop) {
    if (!stop) return;
    auto* parameters = stop->AddComponent<CameraParameters>();
    // The stop's own view: halfway between its distance bounds, at a moderate pitch.
    if (auto limits = TourStopLimits::For(stop->name())) {
        // Bounds of -10 and -4, for example, would give -7. The pitch is 20 unless the stop's
        // maximum is lower: a maximum of 15 gives 15.
        parameters->Distance = (limits->FarBound + limits->NearBound) / 2;
        parameters->Angle = std::min(20.0f, limits->MaximumPitch);
    } else {
        parameters->Distance = -8.0f;
        parameters->Angle = 20.0f;
    }
    parameters->CameraField = 60.0f;
    if (GameObject* target = stop->FindChild("Target")) parameters->Target = target->transform();
}

void CoachSceneContent::RegisterAll() {
    for (auto& [name, builder] : CoachScenes::SceneBuilders()) {
        if (name == CoachScenes::HealthKitScene) {
            platform::SceneManager::RegisterBuilder(name, builder);
        } else if (name == CoachScenes::GymScene) {
            // The lambda holds its own copy of the builder, since the list being looped over is
            // gone by the time the scene loads.
            platform::Addressables::RegisterScene(name, [build = builder](platform::Scene& scene) {
                build(scene);
                DressGym(scene);
            });
        } else {
            platform::Addressables::RegisterScene(name, builder);
        }
    }
    for (auto& [name, builder] : CoachScenes::AssetBuilders()) {
        // Halloween is registered as built, without the camera values a tour stop gets.
        if (name == CoachScenes::HalloweenAsset) {
            platform::Addressables::RegisterAsset(name, builder);
            continue;
        }
        platform::Addressables::RegisterAsset(name, [build = builder](GameObject* parent) {
            GameObject* stop = build(parent);
            DressTourStop(stop);
            // The stop is handed back even when it is null, which DressTourStop accepts.
            return stop;
        });
    }
}
