#pragma once

namespace platform {
class GameObject;
class Scene;
}

// The coach's scenes as the app ships them: the platform's scene builders with the motion
// components put on their objects (day and night lighting, the roof and shelf zones, the mat
// marker and the random props of the gym; the camera values of each tour stop).
class CoachSceneContent {
public:
    // Registers the gym, the seasonal scenes, the tour stops and "Halloween" as downloadable
    // content, and "HealthKitScene" as a scene of the app.
    static void RegisterAll();

    static void DressGym(platform::Scene& scene);
    static void DressTourStop(platform::GameObject* stop);
};
