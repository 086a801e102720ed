#pragma once
#include "platform/runtime/Ref.h"
#include "shell/ScreenBase.h"

namespace platform {
class Button;
class GameObject;
class UIView;
} // namespace platform

// The home screen's small help popup: the coach asks whether the user wants help with the dial;
// yes and no run the opener's confirm and cancel actions, then the popup hides at once.
class HomeDialRuviPopup : public ScreenBase {
public:
    inline static const std::string ContainerName = "LeftContainer";
    inline static const std::string YesName = "Yes";
    inline static const std::string NoName = "No";

    // Adds the popup to its screen object and builds its views.
    static HomeDialRuviPopup* Build(platform::GameObject& view);

    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    void OnYesClicked();
    void OnNoClicked();

    platform::Ref<platform::UIView> _leftContainer;
    platform::Ref<platform::Button> _yesButton;
    platform::Ref<platform::Button> _noButton;

private:
    void Answer(const Action& action);

    Action _yesAction;
    Action _noAction;
};
