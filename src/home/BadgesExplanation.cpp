/*
 * Binds the page's title and body to localisation keys once on waking, logs a visit when a signal
 * names this screen, and sends Back to the help screen.
 */
#include "home/BadgesExplanation.h"

#include "backend/IAnalyticsEvents.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "shell/screens/ViewParts.h"

void BadgesExplanation::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // Analytics is optional: if the container yields none, Show skips the event.
    _notificationHandler = container.TryResolve<IAnalyticsEvents>();
}

void BadgesExplanation::Awake() {
    ScreenBase::Awake();
    if (!_backButton) _backButton = ViewParts::Part<platform::Button>(gameObject(), BackName);
    platform::LocalizedLabel::Bind(ViewParts::Part<platform::Text>(gameObject(), TitleName), TitleKey);
    platform::LocalizedLabel::Bind(ViewParts::Part<platform::Text>(gameObject(), TextName), TextKey);
}

// The back arrow is wired by the framework's enable step.
void BadgesExplanation::OnEnable() { ScreenBase::OnEnable(); }

void BadgesExplanation::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // A signal naming another screen still goes to the base, but must not count as a visit here.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (_notificationHandler) _notificationHandler->LogEvent("badges_explanation_screen");
}

void BadgesExplanation::OnBackClicked() {
    // A click on an inactive screen is dropped, so it cannot navigate.
    if (!IsActive) return;
    GoToScreen(::ScreenName::Help);
}
