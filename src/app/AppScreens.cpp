#include "app/AppScreens.h"

#include "shell/MainScene.h"

void RegisterAppScreens() {
    MainScene::RegisterShellScreens();
    // Each screen joins here as it is built, one line per ScreenName value, e.g.
    //   MainScene::RegisterScreen(ScreenName::Home, [](platform::GameObject& view) { return view.AddComponent<Home>(); });
    // Every name without a line stays an EmptyScreen.
}
