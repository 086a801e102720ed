/*
 * Gives information pages their shared behaviour: Awake finds the scrolling text and may bind its
 * translation, and Show runs the optional scroll reset, the OnShown hook and then the analytics
 * event, in that order. Derived pages vary it through the virtual hooks.
 */
#include "account/InfoPage.h"

#include "account/PageViews.h"
#include "backend/IAnalyticsEvents.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/screens/ViewParts.h"

void InfoPage::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

void InfoPage::Awake() {
    ScreenBase::Awake();
    if (_text) return;
    platform::GameObject* scroll = ViewParts::Child(gameObject(), ScrollName);
    _scroll = ViewParts::On<platform::ScrollRect>(scroll);
    _text = ViewParts::Part<platform::Text>(scroll, TextName);
    const std::string key = gameObject()->name() + TextKeySuffix;
    // Text already in the view wins, and a missing translation leaves it empty. The key comes from
    // the object's name, so renaming the object changes the lookup.
    if (_text->text().empty() && platform::Localization::Has(key)) platform::LocalizedLabel::Bind(_text, key);
    if (!_backButton) _backButton = PageViews::Button(BackName, "Common/Back", gameObject());
}

void InfoPage::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // A vertical position of 1 is the top of the content and 0 the bottom.
    if (ScrollsToTop() && _scroll) _scroll->SetNormalizedPosition({0.0f, 1.0f});
    OnShown();
    const std::string event = ShowEvent();
    if (!event.empty() && _analytics) _analytics->LogEvent(event);
}

void InfoPage::OnBackClicked() {
    if (IsActive) GoToScreen(::ScreenName::Help);
}
