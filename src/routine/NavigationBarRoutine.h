/*
 * Declares a bar that follows the screen signals by itself and needs the player only for the
 * location button. Construct supplies the signal bus, Awake the buttons and images, and SetRoutine
 * the player; the methods test for a missing bus or player and then do nothing.
 */
#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/runtime/Component.h"
#include "platform/ui/Image.h"
#include "platform/runtime/Ref.h"
#include "platform/wiring/SignalBus.h"
#include "platform/ui/Text.h"
#include "shell/screens/GoToScreenSignal.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class AccountHandler;
class Routine;

// The small bar of the routine player (location, clothes, coach): visible and touchable only
// while the player is the screen shown.
class NavigationBarRoutine : public platform::Component {
public:
    inline static const std::string Name = "NavigationBarRoutine";
    inline static const std::string LocationName = "Location";
    inline static const std::string ClothesName = "Clothes";
    inline static const std::string CoachName = "Coach";
    inline static const std::string LocationLabelName = "LocationLabel";

    // May be called more than once; after a successful subscription further calls return at once.
    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;

    void Show(const GoToScreenSignal& gotoScreenSignal);
    // Zero for no stop, which turns the icon and its label grey; other values turn them red.
    void SetColorOfLocationsIcon(int stopId);
    void SetButtonsInteractable();
    void OnLocationClick();
    void OnClothesClick() {}
    void OnRuviClick() {}
    void GoToScreen(ScreenName screen);

    void SetRoutine(Routine* routine) { _routine = routine; }

    // Indexed like _grayIcons: 0 location, 1 clothes, 2 coach.
    std::array<platform::Ref<platform::Button>, 3> _buttons;
    platform::Ref<platform::Text> _locationLabel;
    platform::Ref<platform::Image> _locationsImage, _clothImage, _ruviImage;
    // Icon pictures by name: grey 0 location, 1 clothes, 2 coach; red 0 location.
    std::vector<std::string> _grayIcons{"LocationGray", "ClothesGray", "CoachGray"};
    // One entry is enough, as only the location icon is ever set to red.
    std::vector<std::string> _redIcons{"LocationRed"};

    platform::CanvasGroup* canvasGroup() const { return _canvasGroup.Get(); }

private:
    platform::Ref<Routine> _routine;
    std::shared_ptr<platform::SignalBus> _signalBus;
    // Doubles as the mark that Construct has done its work; 0 while not subscribed.
    platform::SignalBus::Token _subscription = 0;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    std::shared_ptr<AccountHandler> _accountHandler;
};
