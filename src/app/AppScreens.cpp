#include "app/AppScreens.h"

#include "app/ProjectInstaller.h"
#include "home/Badges.h"
#include "home/BadgesExplanation.h"
#include "home/Mountain.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "shell/DownloadAssets.h"
#include "shell/MainScene.h"
#include "shell/ProjectContext.h"
#include "shell/Rate.h"

void RegisterAppScreens() {
    MainScene::RegisterShellScreens();
    // Each screen joins here as it is built, one line per ScreenName value, e.g.
    //   MainScene::RegisterScreen(ScreenName::Home, [](platform::GameObject& view) { return view.AddComponent<Home>(); });
    // Every name without a line stays an EmptyScreen.
    MainScene::RegisterScreen(ScreenName::Rate, [](platform::GameObject& view) {
        auto* rate = view.AddComponent<Rate>();
        if (auto settings = ProjectContext::Container().TryResolve<ProjectInstaller::Settings>())
            rate->SetPlatformSettings(settings->PlatformSettings);
        return rate;
    });
    MainScene::RegisterScreen(ScreenName::DownloadAssets,
                              [](platform::GameObject& view) { return view.AddComponent<DownloadAssets>(); });
    MainScene::RegisterScreen(ScreenName::Badges, [](platform::GameObject& view) { return view.AddComponent<Badges>(); });
    MainScene::RegisterScreen(ScreenName::BadgesExplanation,
                              [](platform::GameObject& view) { return view.AddComponent<BadgesExplanation>(); });
    MainScene::RegisterScreen(ScreenName::Mountain, [](platform::GameObject& view) { return view.AddComponent<Mountain>(); });
}
