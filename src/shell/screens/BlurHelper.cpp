/*
 * Captures the screen into a backdrop image and clears it again. A request stores its callback and
 * starts a coroutine that waits for the end of the frame, fills and activates the backdrop, then
 * calls back. The backdrop may be unset, in which case the picture steps are skipped.
 */
#include "shell/screens/BlurHelper.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/runtime/WaitForEndOfFrame.h"
#include "shell/helpers/ColorHelper.h"

#include <memory>

void BlurHelper::Awake() {
    // The first live helper stays the shared instance; a later one destroys itself.
    if (BlurInstance && BlurInstance.Get() != this) {
        platform::Object::Destroy(this);
        return;
    }
    BlurInstance = this;
}

void BlurHelper::SetBlurBackgroundScreenShoot(std::function<void()> onBlurCallback) {
    // There is one slot, so a second request before the capture replaces the first callback.
    _onBlurCallback = std::move(onBlurCallback);
    StartCoroutine(Co_TakeScreenShoot());
}

platform::Coroutine BlurHelper::Co_TakeScreenShoot() {
    // Every screen has handled this frame's signal and moved by then.
    co_await platform::WaitForEndOfFrame();
    if (auto* backdrop = Backdrop.Get()) {
        backdrop->SetTexture(std::make_shared<platform::Picture>(platform::ScreenCapture::CaptureScreenshotAsPicture()));
        backdrop->gameObject()->SetActive(true);
    }
    // Runs even without a backdrop, so a caller waiting for it still goes on.
    if (_onBlurCallback) _onBlurCallback();
}

void BlurHelper::SetBlurBackgroundNull() {
    if (auto* backdrop = Backdrop.Get()) {
        backdrop->SetTexture(nullptr);
        backdrop->gameObject()->SetActive(false);
    }
}

void BlurHelper::SetBlurAlpha(bool a) {
    if (auto* backdrop = Backdrop.Get()) backdrop->SetColor(a ? ColorHelper::WhiteColor : ColorHelper::TransparentColor);
}

bool BlurHelper::HasPicture() const {
    auto* backdrop = Backdrop.Get();
    return backdrop && backdrop->texture() != nullptr;
}
