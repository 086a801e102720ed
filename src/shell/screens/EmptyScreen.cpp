/*
 * Titles a placeholder screen with its object's name and handles a navigation signal when the
 * signal's screen name equals that object name.
 */
#include "shell/screens/EmptyScreen.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Text.h"

void EmptyScreen::Awake() {
    ScreenBase::Awake();
    // A title already present is kept, so waking adds no second one.
    if (gameObject()->FindChild(TitleName)) return;
    auto* title = platform::GameObject::CreateUI(TitleName, gameObject())->AddComponent<platform::Text>();
    title->SetText(gameObject()->name());
    title->SetAlignment(platform::TextAlignment::Top);
}

void EmptyScreen::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (ScreenNames::Name(gotoScreenSignal.ScreenName) != gameObject()->name()) return;
    ShowLoading(false);
}
