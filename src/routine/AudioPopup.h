#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/screens/ScreenBase.h"

#include <string>

// The player's question at Start when the device's music volume is off or low: start anyway?
// Either answer starts the routine; only yes raises the volume (the opener's callbacks decide).
class AudioPopup : public ScreenBase {
public:
    inline static const std::string PanelName = "Panel";
    inline static const std::string TextName = "Text";
    inline static const std::string YesName = "Yes";
    inline static const std::string NoName = "No";
    static constexpr float ShineDelay = 0.45f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    void OnYesClicked();
    void YesButtonCallback();
    void OnNoClicked();
    void AnimationCallbackNext();

    platform::Button* YesButton() const { return _yesButton.Get(); }
    platform::Button* NoButton() const { return _noButton.Get(); }
    platform::Text* Question() const { return _text.Get(); }

private:
    void Answer(const Action& callback);

    platform::Ref<platform::Button> _noButton;
    platform::Ref<platform::Button> _yesButton;
    platform::Ref<platform::Text> _text;
    platform::Ref<PopUpInOutAnimation> _animation;
    Action _yesCallback;
    Action _noCallback;
};
