#pragma once
#include "platform/runtime/Component.h"
#include "shell/model/PlatformSettings.h"

namespace platform {
class Image;
class RectTransform;
}

// Base of the look switchers: each adjusts the element it sits on once, when the element
// starts, after the look chosen in PlatformSettings.ForcePlatform.
class PlatformSwitcher : public platform::Component {
public:
    static constexpr int Ios = 1;
    static constexpr int Android = 2;

    // The settings object of the process container (its PlatformSettings).
    void Construct(platform::DiContainer& container) override;
    void Construct(const PlatformSettings& settings) { _settings = settings; }
    void Start() override { Switch(); }
    virtual void Switch() = 0;

    const PlatformSettings& Settings() const { return _settings; }

protected:
    platform::RectTransform* Rect() const;
    // The element's rounded-corner image; throws when it has none.
    platform::Image& RequiredImage() const;

    PlatformSettings _settings;
};
