#pragma once
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <string>

class PopUpInOutAnimation;

// The 7th-day bonus notice before the end screen's points; closing it runs the opener's cancel
// callback.
class BonusPopup : public ScreenBase {
public:
    inline static const std::string PanelName = "Panel";
    inline static const std::string BackName = "Back";

    static BonusPopup* Build(platform::GameObject& view);

    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

private:
    platform::Ref<PopUpInOutAnimation> _animation;
    Action _closeCallback;
};
