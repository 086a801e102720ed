#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

#include <functional>

namespace platform {
class Button;
class Graphic;
} // namespace platform

// How popups open (scale up from nothing while the backdrop fades in) and close (backdrop out, then
// scale to nothing). The popup is neither hidden nor deactivated here.
class PopUpInOutAnimation : public platform::Component {
public:
    using Action = std::function<void()>;

    void SetRaycastImage(platform::Graphic* backdrop) { _raycastImage = backdrop; }
    void SetNextButton(platform::Button* button) { _nextButton = button; }
    void SetBackButton(platform::Button* button) { _backButton = button; }

    // Plain opening: 0.45 s; the buttons take input again at its end.
    void PopUpInAnimmation();
    // Opening with overshoot: bounceCallback at 0.45 s, buttons back at 0.5625 s, backdrop full at 0.675 s.
    void PopUpInAnimmation(Action bounceCallback);
    // Closing: callback at 0.5625 s.
    void PopUpOutAnimation(Action callback);

    // The backdrop's opacity when open.
    float _alpha = 0.88f;
    // Nothing reads these.
    float _buttonEffectDelay = 0.0f;
    float _blurTime = 0.0f;

    static constexpr float ScaleTime = 0.45f;
    static constexpr float Overshoot = 1.1f;
    static constexpr float BackdropAfterOvershootTime = 0.225f;
    static constexpr float SettleTime = 0.1125f;
    static constexpr float FadeOutTime = 0.1125f;
    static constexpr float NextButtonShineDelay = 0.5f;

private:
    void SetButtonsInteractable(bool interactable);
    void Finish();
    void BackdropAlpha(float alpha);

    platform::Ref<platform::Graphic> _raycastImage;
    platform::Ref<platform::Button> _nextButton;
    platform::Ref<platform::Button> _backButton;
    Action _callBack;
    Action _bounceCallback;
};
