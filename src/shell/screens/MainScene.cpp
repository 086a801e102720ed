#include "shell/screens/MainScene.h"

#include "platform/assets/Addressables.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "shell/screens/BlurHelper.h"
#include "shell/screens/EmptyScreen.h"
#include "shell/screens/ErrorPopup.h"
#include "shell/screens/Loading.h"
#include "shell/screens/MainInstaller.h"
#include "shell/screens/NavigationBar.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/SceneContext.h"

#include <map>
#include <memory>

namespace {

std::map<ScreenName, MainScene::ScreenFactory>& Factories() {
    static std::map<ScreenName, MainScene::ScreenFactory> factories;
    return factories;
}

ScreenBase* MakeScreen(ScreenName screen, platform::GameObject& view) {
    auto it = Factories().find(screen);
    if (it != Factories().end() && it->second)
        if (ScreenBase* made = it->second(view)) return made;
    return view.AddComponent<EmptyScreen>();
}

platform::GameObject* FullScreenView(const std::string& name, platform::GameObject* parent) {
    auto* view = platform::GameObject::CreateUI(name, parent);
    view->GetComponent<platform::RectTransform>()->StretchToParent();
    return view;
}

// The first screen object of the scene, in making order, whose name is no ScreenName value, or
// nothing. The screens are kept as they are made, so the check walks no views.
std::string MisnamedScreen(const platform::Scene& scene) {
    for (const ScreenBase* screen : ScreenBase::Existing()) {
        const platform::GameObject* object = screen->gameObject();
        if (screen->IsDestroyed() || !object || object->scene() != &scene) continue;
        if (!ScreenNames::Parse(object->name())) return object->name();
    }
    return {};
}

} // namespace

void MainScene::RegisterScreen(ScreenName screen, ScreenFactory factory) { Factories()[screen] = std::move(factory); }

bool MainScene::IsRegistered(ScreenName screen) {
    auto it = Factories().find(screen);
    return it != Factories().end() && it->second;
}

void MainScene::Register() {
    platform::SceneManager::RegisterBuilder(Name, [](platform::Scene& scene) { Build(scene); });
    // The loading screen downloads it as content before it is built.
    platform::Addressables::RegisterScene(Name, [](platform::Scene& scene) { Build(scene); });
}

void MainScene::Build(platform::Scene& scene) {
    _startupError.clear();
    auto container = ProjectContext::Container().CreateChild();
    MainInstaller installer;
    container->Install(installer);
    scene.SetContainer(container.get());

    auto* context = platform::GameObject::Create("SceneContext", scene);
    context->AddComponent<SceneContext>();

    // One overlay canvas; its direct children are the views.
    auto* canvas = FullScreenView(CanvasName, nullptr);
    canvas->AddComponent<platform::Canvas>();
    auto* blur = canvas->AddComponent<BlurHelper>();
    auto* backdrop = FullScreenView(BlurName, canvas);
    blur->Backdrop = backdrop->AddComponent<platform::RawImage>();
    backdrop->SetActive(false);

    std::vector<ScreenBase*> screens;
    for (ScreenName screen : ScreenNames::WithScreen()) {
        auto* view = FullScreenView(ScreenNames::Name(screen), canvas);
        // Every screen starts hidden; the first signal shows Intro.
        auto* group = view->AddComponent<platform::CanvasGroup>();
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
        auto* loading = FullScreenView(LoadingName, view);
        auto* overlay = loading->AddComponent<Loading>();
        // The spinner a person sees while the screen waits for an answer.
        loading->AddComponent<platform::Image>()->SetSpriteName(LoaderPicture);
        loading->SetActive(false);
        ScreenBase* made = MakeScreen(screen, *view);
        made->LoadingScreen = overlay;
        screens.push_back(made);
    }

    // The tab bar over the screens that have tabs; it follows the same signal without being a screen.
    auto* tabBar = platform::GameObject::CreateUI(NavigationBar::Name, canvas);
    auto* tabRect = tabBar->GetComponent<platform::RectTransform>();
    tabRect->SetAnchorMin({0.0f, 0.0f});
    tabRect->SetAnchorMax({1.0f, 0.0f});
    tabRect->SetPivot({0.5f, 0.0f});
    tabRect->SetSizeDelta({0.0f, TabBarHeight});
    tabBar->AddComponent<NavigationBar>();

    // Above every screen: the error popup belongs to no navigation.
    auto* errorObject = FullScreenView(ErrorPopupName, canvas);
    auto* errorPopup = ErrorPopup::Build(*errorObject);
    errorObject->SetActive(false);
    for (auto* screen : screens) screen->ErrorPopup = errorPopup;

    auto misnamed = MisnamedScreen(scene);
    if (!misnamed.empty()) {
        // Without its container the scene never starts: no screen is shown.
        _startupError = "Scene object \"" + misnamed + "\" of " + Name + " names no screen";
        platform::Log::Error(_startupError);
        scene.SetContainer(nullptr);
        platform::Application::Quit();
        return;
    }
    if (_contentBuilder) _contentBuilder(scene);
    context->GetComponent<SceneContext>()->Adopt(std::move(container));
}

void MainScene::Reset() {
    Factories().clear();
    _startupError.clear();
    _contentBuilder = nullptr;
}
