#pragma once
#include "shell/effects/HandAnimation.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "shell/model/PlatformSettings.h"
#include "shell/screens/ScreenBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class Toggle;
} // namespace platform
class AccountHandler;
class IAnalyticsEvents;
class MiscHandler;
class PopUpInOutAnimation;

// The rating screen after a routine: four or five stars lead to the store page (and record the
// date of the prompt), fewer to the feedback screen; closing returns home. Each answer is also
// an A/B report and an analytics event. One star tap per showing: one decision, one report.
class Rate : public ScreenBase {
public:
    inline static const std::string PanelName = "Panel";
    inline static const std::string StarsName = "Stars";
    // Star objects are "Star1" to "Star5".
    inline static const std::string StarName = "Star";
    inline static const std::string CloseName = "Close";
    inline static const std::string HandName = "Hand";
    inline static const std::string FeedbackName = "Feedback";
    static constexpr int StarCount = 5;
    // Seconds of game time between the tap and its decision, and the store page and going home.
    static constexpr float DecisionDelay = 0.45f;
    static constexpr float StoreDelay = 1.0f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    // The star at position index (from 0) was tapped.
    void OnStarRate(int index);
    void OnRate();
    void OnFeedback();

    // The build number of the A/B report comes from the installer's platform settings.
    void SetPlatformSettings(const PlatformSettings& settings) { _platformSettings = settings; }

    // The pointing hand that invites a tap; its rating loop starts once the panel has popped in.
    platform::Ref<HandAnimation> _hand;

    std::vector<platform::Ref<platform::Toggle>> _starsTogles;
    platform::Ref<PopUpInOutAnimation> _animation;

private:
    void SendReport(int stars);
    void SetStars(int lastOn);
    void AfterPopIn();
    platform::Coroutine Co_Decide(bool rate);
    platform::Coroutine Co_GoHome();

    std::shared_ptr<IAnalyticsEvents> _notificationHandler;
    std::shared_ptr<AccountHandler> _accountHandler;
    std::shared_ptr<MiscHandler> _miscHandler;
    PlatformSettings _platformSettings;
    // A star or the close button answered this showing.
    bool _answered = false;
    int _lastStar = -1;
};
