/*
 * Keeps a picture flag and a tint for popups, reached through the shared BlurInstance that Awake
 * claims. A request stores its callback and waits for the end of the frame in a coroutine.
 */
#include "shell/BlurHelper.h"

#include "platform/Object.h"
#include "platform/WaitForEndOfFrame.h"
#include "shell/ColorHelper.h"

void BlurHelper::Awake() {
    // The first instance keeps the place; a later one removes itself.
    if (BlurInstance && BlurInstance.Get() != this) {
        platform::Object::Destroy(this);
        return;
    }
    BlurInstance = this;
}

void BlurHelper::SetBlurBackgroundScreenShoot(std::function<void()> onBlurCallback) {
    _onBlurCallback = std::move(onBlurCallback);
    StartCoroutine(Co_TakeScreenShoot());
}

platform::Coroutine BlurHelper::Co_TakeScreenShoot() {
    co_await platform::WaitForEndOfFrame();
    // The capture itself joins when screen capture exists; the backdrop now holds "a picture".
    _hasPicture = true;
    // Runs after the flag is set, so the callback already sees HasPicture as true.
    if (_onBlurCallback) _onBlurCallback();
}

void BlurHelper::SetBlurBackgroundNull() { _hasPicture = false; }

void BlurHelper::SetBlurAlpha(bool a) { _tint = a ? ColorHelper::WhiteColor : ColorHelper::TransparentColor; }
