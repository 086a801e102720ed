#pragma once
#include "account/InfoPage.h"

namespace platform {
class Button;
}

// The two help videos, each opening its page in the system browser.
class Videos : public InfoPage {
public:
    inline static const std::string IntroVideoName = "IntroVideo";
    inline static const std::string IntroVideo2Name = "IntroVideo2";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    platform::Ref<platform::Button> _introVideoButton;
    platform::Ref<platform::Button> _introVideoButton2;

protected:
    std::string ShowEvent() const override { return "videos_screen"; }
};
