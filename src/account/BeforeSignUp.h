#pragma once
#include "account/BeforeSignUpState.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}
class HandAnimations;
class NotificationHandler;

// The questionnaire before sign-up: why the user stretches (any number of reasons), how often
// (one answer), a page on full control and one that invites to explore, then sign-up. The pages
// slide sideways; the dots jump between them; a hand shows a new user how to tick a reason.
class BeforeSignUp : public ScreenBase {
public:
    inline static const std::string HeaderName = "Header";
    inline static const std::string BackName = "Back";
    inline static const std::string NextName = "Next";
    inline static const std::string PanelName = "Panel"; // "Panel0" to "Panel3"
    inline static const std::string ReasonName = "Why";  // "Why0", ...
    inline static const std::string FrequencyName = "Often"; // "Often0" to "Often3"
    inline static const std::string DotName = "Dot";     // "Dot0" to "Dot3"
    inline static const std::string HandName = "Hand";
    inline static const std::string CoverName = "Cover";
    static constexpr int ReasonCount = 5;
    static constexpr int FrequencyCount = 4;
    static constexpr float StepSeconds = 0.3f;
    static constexpr float HandPause = 0.45f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void Update() override;
    void OnBackClicked() override;

    void OnNextClicked();
    void NextButtonUpdate();
    void HowOfftenToggleGroup(bool isOn);
    void BottomTogglesClick(bool isOn);
    // Scales the toggles' parents (and the next button) to nothing, bounces them in one after
    // another and then starts the hand hint.
    void AnimatinScaleToggles(std::vector<platform::Ref<platform::Toggle>> toggles);

    BeforeSignUpState _currentScreen = BeforeSignUpState::WhatsYourWhy;
    std::vector<platform::Ref<platform::Transform>> _content;
    std::vector<platform::Ref<platform::Toggle>> _yourWhyToggles;
    std::vector<platform::Ref<platform::Toggle>> _howOftenToggles;
    platform::Ref<platform::ToggleGroup> _howOfftenToggeGroup;
    std::vector<platform::Ref<platform::Toggle>> _toggles;
    platform::Ref<platform::ToggleGroup> _bottomToggleGroup;
    platform::GameObject* _lastDot = nullptr;
    platform::Ref<platform::Button> _nextButton;
    platform::Ref<platform::Text> _header;
    platform::Ref<HandAnimations> _hand;
    platform::GameObject* _transparentImage = nullptr;
    int _screenWidth = 0;
    bool _heartAnimationPlaying = false;
    bool _howOfftenToggleClicked = false;
    bool _firstSession = false;
    bool _clickDetected = false;
    platform::CoroutineHandle _fullControl;
    platform::CoroutineHandle _hideCoroutine;

    // The page's name as the analytics events give it.
    static std::string PageName(BeforeSignUpState page);

private:
    void UpdateScreen();
    void Slide(int panel, float x);
    void MovePanel(int panel, float x);
    void BounceNextIn();
    void LogClick(const std::string& event, BeforeSignUpState page);
    void StoreReasons() const;
    void StoreFrequency() const;
    platform::Coroutine Co_ScaleToggles(std::vector<platform::Ref<platform::Toggle>> toggles);
    platform::Coroutine Co_Interactable(platform::Ref<platform::Button> button);
    platform::Coroutine Co_UpdateAfter();
    platform::Coroutine Co_FullControl();
    platform::Coroutine Co_Hide();
    platform::Coroutine Co_DotJump(BeforeSignUpState target);

    std::shared_ptr<NotificationHandler> _notifications;
    platform::CoroutineHandle _handCoroutine;
    bool _jumping = false;
};
