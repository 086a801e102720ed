#pragma once
#include <string>

namespace platform {
class Scene;
}

// The loading scene: its own container (a child of the process-wide one) and the loading
// screen, which downloads and then activates the main scene.
class LoadingScene {
public:
    inline static const std::string Name = "LoadingScene";
    inline static const std::string ScreenObjectName = "Preloader";

    static void Register();
    static void Build(platform::Scene& scene);
};
