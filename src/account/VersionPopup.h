#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

class IAnalyticsEvents;

// The update notice as a popup, reachable only by its name: required when the signal's text is
// not empty (only the upgrade button), else available (update and not now).
class VersionPopup : public ScreenBase {
public:
    inline static const std::string SimpleViewName = "SimpleView";
    inline static const std::string HeaderName = "Header";
    inline static const std::string TextName = "Text";
    inline static const std::string UpdateName = "Update";
    inline static const std::string UpgradeName = "Upgrade";
    inline static const std::string NotNowName = "NotNow";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    void OnUpdateClicked();
    void OnCancelClicked();
    void ClosePopUp();

    bool Required() const { return _required; }

private:
    std::shared_ptr<IAnalyticsEvents> _analytics;
    platform::Ref<platform::UIView> _simpleView;
    platform::Ref<platform::Text> _header;
    platform::Ref<platform::Text> _text;
    platform::Ref<platform::Button> _updateButton;
    platform::Ref<platform::Button> _upgradeButton;
    platform::Ref<platform::Button> _notNowButton;
    bool _required = false;
    Action _confirmCallback;
    Action _cancelCallback;
};
