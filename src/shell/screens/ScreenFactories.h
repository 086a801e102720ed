#pragma once
#include "platform/runtime/GameObject.h"
#include "shell/screens/MainScene.h"

// The two ways a screen's component joins its view, as MainScene::ScreenFactory values: a screen
// that builds its own children has a static Build(view); any other is added as it stands.
template <class T>
ScreenBase* AddScreen(platform::GameObject& view) {
    return view.AddComponent<T>();
}

template <class T>
ScreenBase* BuildScreen(platform::GameObject& view) {
    return T::Build(view);
}
