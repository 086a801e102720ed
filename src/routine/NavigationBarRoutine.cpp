/*
 * Shows the player's bar when a signal opens the routine screen and hides it when one opens
 * another screen. Construct subscribes to those signals, Awake finds or creates the buttons and
 * wires them, and OnDestroy ends the subscription. Construct and Awake may come in either order,
 * as both can set the canvas group.
 */
#include "routine/NavigationBarRoutine.h"

#include "backend/AccountHandler.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "routine/Routine.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

void NavigationBarRoutine::Construct(platform::DiContainer& container) {
    // The player constructs its bar itself; the scene's later pass finds it done.
    if (_subscription) return;
    // Without a bus the token stays 0, so a later Construct tries again instead of returning
    // early.
    _signalBus = container.TryResolve<platform::SignalBus>();
    _accountHandler = container.TryResolve<AccountHandler>();
    _canvasGroup = ViewParts::On<platform::CanvasGroup>(gameObject());
    if (_signalBus) {
        platform::Ref<NavigationBarRoutine> self(this);
        _subscription = _signalBus->Subscribe<GoToScreenSignal>([self](const GoToScreenSignal& signal) {
            if (self) self->Show(signal);
        });
    }
}

void NavigationBarRoutine::Awake() {
    platform::GameObject* bar = gameObject();
    // The order location, clothes, coach is shared by _buttons, _grayIcons and the handlers in
    // SetButtonsInteractable; change it in all of them together.
    const std::string names[3] = {LocationName, ClothesName, CoachName};
    for (int i = 0; i < 3; ++i) {
        // A button the scene already has is kept; only a missing one is created.
        if (!bar->FindChild(names[i])) ViewBuilder::BouncyButton(names[i], bar);
        _buttons[i] = ViewParts::Part<platform::Button>(bar, names[i]);
    }
    _locationsImage = _buttons[0]->GetComponent<platform::Image>();
    _clothImage = _buttons[1]->GetComponent<platform::Image>();
    _ruviImage = _buttons[2]->GetComponent<platform::Image>();
    _locationLabel = ViewParts::Part<platform::Text>(bar, LocationLabelName);
    if (!_canvasGroup) _canvasGroup = ViewParts::On<platform::CanvasGroup>(bar);
    SetButtonsInteractable();
}

void NavigationBarRoutine::OnDestroy() {
    if (_signalBus && _subscription) _signalBus->Unsubscribe<GoToScreenSignal>(_subscription);
    // Zero stands for not subscribed, which is what Construct tests.
    _subscription = 0;
}

void NavigationBarRoutine::Show(const GoToScreenSignal& gotoScreenSignal) {
    // A popup leaves the bar as it is; without this test, one opened over the player would hide
    // the bar, since its name is not Routine.
    if (gotoScreenSignal.IsPopup) return;
    const bool player = gotoScreenSignal.ScreenName == ScreenName::Routine;
    if (player) {
        // The location icon is left out because its colour depends on the stop and is set by
        // SetColorOfLocationsIcon.
        if (_clothImage) _clothImage->SetSpriteName(_grayIcons[1]);
        if (_ruviImage) _ruviImage->SetSpriteName(_grayIcons[2]);
    }
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(player ? 1.0f : 0.0f);
        // Alpha alone would leave an invisible bar that still catches touches.
        group->SetBlocksRaycasts(player);
        group->SetInteractable(player);
    }
}

void NavigationBarRoutine::SetColorOfLocationsIcon(int stopId) {
    // Stop 0 means none: it gives LocationGray and a grey label, while stop 7 gives LocationRed
    // and a red one.
    if (_locationsImage) _locationsImage->SetSpriteName(stopId != 0 ? _redIcons[0] : _grayIcons[0]);
    if (_locationLabel) _locationLabel->SetColor(stopId != 0 ? ColorHelper::RedColor : ColorHelper::GrayColor);
}

void NavigationBarRoutine::SetButtonsInteractable() {
    platform::Ref<NavigationBarRoutine> self(this);
    void (NavigationBarRoutine::*handlers[3])() = {&NavigationBarRoutine::OnLocationClick,
                                                   &NavigationBarRoutine::OnClothesClick,
                                                   &NavigationBarRoutine::OnRuviClick};
    for (int i = 0; i < 3; ++i) {
        if (!_buttons[i]) continue;
        // Cleared first, so that calling this again leaves one listener per button.
        _buttons[i]->onClick.RemoveAllListeners();
        // The handler is copied into the listener because the handlers array is gone by the time
        // of a tap.
        _buttons[i]->onClick.AddListener([self, handler = handlers[i]] {
            if (self) (self.Get()->*handler)();
        });
    }
}

void NavigationBarRoutine::OnLocationClick() {
    // Does nothing until SetRoutine has supplied the player.
    if (_routine) _routine->StopPreRoutineAudio();
}

void NavigationBarRoutine::GoToScreen(ScreenName screen) {
    if (!_signalBus) return;
    GoToScreenSignal signal;
    signal.ScreenName = screen;
    signal.IsPopup = false;
    signal.IsForced = true;
    // The bar listens on this same bus, so its own Show gets the signal too and hides the bar
    // unless the target is Routine.
    _signalBus->Fire(signal);
}
