#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

namespace platform {
class Graphic;
}

// The shine that sweeps over a call-to-action button every 4 s: it widens, fades, rests.
class ButtonEffect : public platform::Component {
public:
    // The shine image laid over the button.
    void SetImage(platform::Transform* image) { _image = image; }
    platform::Transform* image() const { return _image.Get(); }

    // Replaces a running sweep by a new one that begins after delay seconds, from the look the shine has now.
    void StartAnimation(float delay);
    // From the rest look.
    void RestartAnimation(float delay);
    // Stops where it is, keeping the look.
    void StopAnimation();
    // Stops and takes the rest look.
    void Initialize();
    // A sweep routine is held (also after the object was deactivated, until stopped).
    bool AnimationPlaying() const { return _animationHeld; }

    void Start() override { RestLook(); }

    float _timeForFiling = 0.5f;
    float _pauseBEtween = 3.0f;

    static constexpr float RestOpacity = 0.08f;

private:
    void RestLook();
    platform::Graphic* ShineGraphic() const;
    void StopRoutine();
    platform::Coroutine Co_Sweep(float delay);

    platform::Ref<platform::Transform> _image;
    platform::CoroutineHandle _buttonAnimation;
    bool _animationHeld = false;
};
