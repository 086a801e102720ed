#pragma once
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Ref.h"

#include <glm/vec4.hpp>

#include <functional>

// The blurred backdrop behind popups: one captured picture at a time, or none.
class BlurHelper : public platform::Component {
public:
    inline static platform::Ref<BlurHelper> BlurInstance;

    void Awake() override;

    // At the end of this frame, captures the screen into the backdrop, then runs the callback.
    void SetBlurBackgroundScreenShoot(std::function<void()> onBlurCallback);
    void SetBlurBackgroundNull();
    // true: the white tint, false: the clear one.
    void SetBlurAlpha(bool a);

    bool HasPicture() const { return _hasPicture; }
    const glm::vec4& Tint() const { return _tint; }

    static void Reset() { BlurInstance.Reset(); }

private:
    platform::Coroutine Co_TakeScreenShoot();

    std::function<void()> _onBlurCallback;
    bool _hasPicture = false;
    glm::vec4 _tint{1.0f};
};
