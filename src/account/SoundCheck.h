#pragma once
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

class AudioHandler;

// Asks whether sound may play, sets the app's sound switch and goes on to the landing pages.
class SoundCheck : public ScreenBase {
public:
    inline static const std::string YesName = "Yes";
    inline static const std::string NoName = "No";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnYesClicked();
    void OnNoClicked();

    platform::Ref<platform::Button> _yesButton;
    platform::Ref<platform::Button> _noButton;

private:
    void Answer(bool soundOn);

    std::shared_ptr<AudioHandler> _audioHandler;
};
