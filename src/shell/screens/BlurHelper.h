#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"

#include <glm/vec4.hpp>

#include <functional>

namespace platform {
class RawImage;
}

// The blurred backdrop behind popups: one captured picture at a time, or none. The backdrop
// image's object is active only while it holds a picture, so an empty backdrop is no view.
class BlurHelper : public platform::Component {
public:
    inline static platform::Ref<BlurHelper> BlurInstance;

    // The full-screen backdrop image, set in the scene.
    platform::Ref<platform::RawImage> Backdrop;

    void Awake() override;

    // At the end of this frame, captures the screen into the backdrop, then runs the callback.
    void SetBlurBackgroundScreenShoot(std::function<void()> onBlurCallback);
    void SetBlurBackgroundNull();
    // true: the white tint, false: the clear one.
    void SetBlurAlpha(bool a);

    bool HasPicture() const;

    static void Reset() { BlurInstance.Reset(); }

private:
    platform::Coroutine Co_TakeScreenShoot();

    std::function<void()> _onBlurCallback;
};
