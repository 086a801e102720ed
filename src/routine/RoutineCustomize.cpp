/*
 * Shows a filters button and turns its tap into a move to RoutineOverview, while Back goes to
 * Home. The click listener lives from OnEnable to OnDisable, and Show binds the label and logs the
 * visit when the signal names this screen.
 */
#include "routine/RoutineCustomize.h"

#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ViewBuilder.h"

RoutineCustomize* RoutineCustomize::Build(platform::GameObject& view) {
    auto* screen = view.AddComponent<RoutineCustomize>();
    screen->_filtersButton = ViewBuilder::BouncyButton(FiltersName, &view);
    screen->_filterText = ViewBuilder::LabelOf(screen->_filtersButton.Get());
    screen->_backButton = ViewBuilder::BouncyButton(BackName, &view);
    return screen;
}

void RoutineCustomize::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // May stay null, so Show tests it before logging.
    _notificationHandler = container.TryResolve<NotificationHandler>();
}

void RoutineCustomize::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<RoutineCustomize> self(this);
    if (auto* filters = _filtersButton.Get()) filters->onClick.AddListener([self] {
        // The Ref is tested first, in case the screen is gone, and then IsActive, so that an
        // inactive screen ignores the tap.
        if (self && self->IsActive) self->OnFiltersClicked();
    });
}

void RoutineCustomize::OnDisable() {
    ScreenBase::OnDisable();
    // Without this, enabling the screen again would add a second listener and one tap would
    // navigate twice.
    if (auto* filters = _filtersButton.Get()) filters->onClick.RemoveAllListeners();
}

void RoutineCustomize::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    platform::LocalizedLabel::Bind(_filterText.Get(), "RoutineCustomize/Filters");
    if (_notificationHandler) _notificationHandler->LogEvent("routineCustomize_screen");
}

void RoutineCustomize::OnFiltersClicked() { GoToScreen(ScreenName::RoutineOverview); }

// Names this screen as the one being left, which the filters route does not do.
void RoutineCustomize::OnBackClicked() { GoToScreen(ScreenName::Home, ScreenName::RoutineCustomize); }
