#pragma once
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

namespace platform {
class Button;
class GameObject;
class UIView;
} // namespace platform
class BallonAnimation;

// The home screen's small help popup: the coach asks whether the user wants help with the dial;
// yes and no run the opener's confirm and cancel actions, then the popup hides at once.
class HomeDialRuviPopup : public ScreenBase {
public:
    inline static const std::string ContainerName = "LeftContainer";
    inline static const std::string YesName = "Yes";
    inline static const std::string NoName = "No";
    inline static const std::string BalloonName = "Balloon";
    // Seconds after the popup shows before its balloon starts to bob.
    static constexpr float BalloonWait = 1.0f;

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
    platform::Ref<BallonAnimation> _chibiRuviBalloon;

private:
    void Answer(const Action& action);
    platform::Coroutine Co_StartBalloon();

    Action _yesAction;
    Action _noAction;
    platform::CoroutineHandle _balloonWait;
};
