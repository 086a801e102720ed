#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <string>
#include <vector>

namespace platform {
class Button;
}
class CloudAnimation;
class PopUpInOutAnimation;

// The celebration popup with drifting clouds: it pops in, the clouds start drifting as it
// bounces, and its claim button runs the opener's confirm callback and hides it.
class Mountain : public ScreenBase {
public:
    inline static const std::string PanelName = "Panel";
    inline static const std::string ClaimButtonName = "Claim";
    inline static const std::string CloudsName = "Clouds";
    // Clouds are "Cloud1" to "Cloud3", each with its anchor "Anchor1" to "Anchor3" beside it.
    inline static const std::string CloudName = "Cloud";
    inline static const std::string AnchorName = "Anchor";
    static constexpr int CloudCount = 3;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    platform::Ref<platform::Button> _claimButton;
    platform::Ref<PopUpInOutAnimation> _animation;
    std::vector<platform::Ref<CloudAnimation>> _clouds;

private:
    Action _yesCallback;
};
