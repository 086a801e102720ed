/*
 * Declares the streak popup, whose scene parts are public Ref members that can be set before Awake
 * or are found there by the names below. The callback, the data and the opening counter stay
 * private, because Show, OnBackdropCaptured and Close must change them in step.
 */
#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class Text;
} // namespace platform
class PopUpInOutAnimation;
class StarScaleInScaleOut;
struct DashboardData;

// The record-streak popup: the longest run of days in a row, with twinkling stars. Closing runs
// the opener's confirm action.
class HighestConsecutivePopup : public ScreenBase {
public:
    // Awake finds the scene children by these exact texts, so renaming an object in the scene
    // means changing its constant too.
    inline static const std::string PanelName = "Panel";
    inline static const std::string CloseName = "Close";
    inline static const std::string DaysName = "Days";
    inline static const std::string HighestDaysName = "HighestDays";
    static constexpr int StarCount = 3;
    static constexpr float ShineDelay = 0.45f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnCloseClicked();

    platform::Ref<platform::Button> _closeButton;
    platform::Ref<platform::Text> _highestDaysLabel;
    platform::Ref<platform::Text> _days;
    platform::Ref<PopUpInOutAnimation> _animation;
    std::vector<platform::Ref<StarScaleInScaleOut>> _stars;

private:
    void OnBackdropCaptured(int showing);
    void Close();

    Action _confirmCallbac;
    std::shared_ptr<DashboardData> _dashboardData;
    // Number of the current opening. Both Show and Close raise it, so an asynchronous step that
    // kept an older value can tell it is out of date.
    int _showing = 0;
};
