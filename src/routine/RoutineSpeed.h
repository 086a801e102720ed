#pragma once
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "routine/OverviewPopup.h"

#include <memory>
#include <string>
#include <vector>

class NotificationHandler;
struct CustomizeRoutineData;

// The speed popup of the overview: normal, three slower speeds and fast-paced, one toggle each,
// the toggle's place being the speed value. Done keeps the choice, Back drops it.
class RoutineSpeed : public OverviewPopup {
public:
    static constexpr int SpeedCount = 5;
    static constexpr float ScaleTime = 0.3f;
    static constexpr float CloseDelay = 0.075f;

    RoutineSpeed() : OverviewPopup(ScaleTime, CloseDelay) {}
    static RoutineSpeed* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    platform::Toggle* SpeedToggle(int index) const { return _speedTogglesList.at(index).Get(); }
    platform::Text* Slow25Label() const { return _slow25Label.Get(); }
    platform::Text* Slow50Label() const { return _slow50Label.Get(); }
    platform::Text* Slow75Label() const { return _slow75Label.Get(); }

private:
    void DoneButtonCallback() override;

    std::vector<platform::Ref<platform::Toggle>> _speedTogglesList;
    platform::Ref<platform::Text> _slow25Label;
    platform::Ref<platform::Text> _slow50Label;
    platform::Ref<platform::Text> _slow75Label;
    Action _backCallback;
    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<CustomizeRoutineData> _customizeRoutineData;
};
