#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <string>

namespace platform {
class Text;
}

// The hidden diagnostic page behind the profile editor: the log of reminders scheduled and
// cancelled in this process.
class NotificationsInfo : public ScreenBase {
public:
    inline static const std::string LogName = "Log";

    void Awake() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    platform::Ref<platform::Text> _notificationsLog;
};
