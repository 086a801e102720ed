#pragma once
#include <string>

namespace platform {
class Scene;
}

// The loading scene: its own container (a child of the process-wide one, built first when
// needed) and the loading screen. Until the loading screen is built, a stand-in opens the main
// scene in the scene's first frame.
class LoadingScene {
public:
    inline static const std::string Name = "LoadingScene";
    inline static const std::string ScreenObjectName = "Preloader";

    static void Register();
    static void Build(platform::Scene& scene);
};
