#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

class NotificationHandler;

// A small screen whose filters button leads to the routine overview; reached only by a
// coach-guide destination or a button that names it.
class RoutineCustomize : public ScreenBase {
public:
    inline static const std::string FiltersName = "Filters";
    inline static const std::string BackName = "Back";

    static RoutineCustomize* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;
    void OnFiltersClicked();

    platform::Text* FilterText() const { return _filterText.Get(); }

private:
    platform::Ref<platform::Button> _filtersButton;
    platform::Ref<platform::Text> _filterText;
    std::shared_ptr<NotificationHandler> _notificationHandler;
};
