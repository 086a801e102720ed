/*
 * Builds the speed popup, shows the stored speed in it and writes the user's pick back to
 * CustomizeRoutineData. A toggle's position in _speedTogglesList is the speed value itself, so
 * Build, Show and the Done handler all depend on the same order. Construct has to run before Show,
 * which reads the stored speed without a null test.
 */
#include "routine/RoutineSpeed.h"

#include "backend/CustomizeRoutineData.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/wiring/DiContainer.h"
#include "platform/locale/Localization.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/ToggleGroup.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ViewBuilder.h"

RoutineSpeed* RoutineSpeed::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<RoutineSpeed>();
    auto* panel = popup->BuildPanel(view);
    auto* group = ViewBuilder::View("Speeds", panel)->AddComponent<platform::ToggleGroup>();
    for (int speed = 0; speed < SpeedCount; ++speed) {
        auto* toggle = ViewBuilder::View("Speed" + std::to_string(speed), group->gameObject())->AddComponent<platform::Toggle>();
        toggle->SetGroup(group);
        popup->_speedTogglesList.emplace_back(toggle);
    }
    // Positions 1 to 3 are fixed while the last label follows SpeedCount, so a changed SpeedCount
    // needs its labels reworked here: with 6, toggle 4 would get none.
    popup->_slow25Label = ViewBuilder::Label("Label", popup->_speedTogglesList[1]->gameObject());
    popup->_slow50Label = ViewBuilder::Label("Label", popup->_speedTogglesList[2]->gameObject());
    popup->_slow75Label = ViewBuilder::Label("Label", popup->_speedTogglesList[3]->gameObject());
    // The first and last steps have fixed words: the normal speed and the fast-paced choice.
    ViewBuilder::Label("Label", popup->_speedTogglesList[0]->gameObject())
        ->gameObject()->AddComponent<platform::LocalizedLabel>()->SetKey("Routine/SlowDefault");
    ViewBuilder::Label("Label", popup->_speedTogglesList[SpeedCount - 1]->gameObject())
        ->gameObject()->AddComponent<platform::LocalizedLabel>()->SetKey("Routine/SlowFastPaced");
    return popup;
}

void RoutineSpeed::Construct(platform::DiContainer& container) {
    OverviewPopup::Construct(container);
    // May come back null, so it is tested before logging.
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _customizeRoutineData = container.Resolve<CustomizeRoutineData>();
}

void RoutineSpeed::Show(const GoToScreenSignal& gotoScreenSignal) {
    OverviewPopup::Show(gotoScreenSignal);
    // The base class sees every signal, but one naming another screen stops here.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _backCallback = gotoScreenSignal.CancelCallback;
    if (auto* label = _slow25Label.Get()) platform::LocalizedLabel::Bind(label, "RoutineSpeed/Slower", 25);
    if (auto* label = _slow50Label.Get()) platform::LocalizedLabel::Bind(label, "RoutineSpeed/Slower", 50);
    if (auto* label = _slow75Label.Get()) platform::LocalizedLabel::Bind(label, "RoutineSpeed/Slower", 75);
    const int speed = _customizeRoutineData->SpeedFactor;
    // A stored speed of 2 turns toggle 2 on and the rest off. A value outside 0 to 4 matches no
    // toggle.
    for (int i = 0; i < static_cast<int>(_speedTogglesList.size()); ++i)
        if (auto* toggle = _speedTogglesList[i].Get()) toggle->SetIsOnWithoutNotify(i == speed);
    PopUpIn();
    if (_notificationHandler) _notificationHandler->LogEvent("routine_speed_popup_screen");
}

void RoutineSpeed::DoneButtonCallback() {
    // The first toggle that is on wins. If none is on, the stored speed stays as it was.
    for (int i = 0; i < static_cast<int>(_speedTogglesList.size()); ++i)
        if (auto* toggle = _speedTogglesList[i].Get(); toggle && toggle->isOn()) {
            _customizeRoutineData->SpeedFactor = i;
            break;
        }
    PopUpOut();
}

void RoutineSpeed::OnBackClicked() {
    // Closes without touching SpeedFactor, and does nothing when StartClosing refuses.
    if (StartClosing()) PopUpOut();
}
