/*
 * Runs the screen shown after feedback was sent, with a text and one return button. Awake builds
 * the view, OnEnable attaches the tap and OnDisable removes it. Show remembers the screen named in
 * the signal, and OnReturnClicked later picks the destination from it.
 */
#include "account/FeedbackSent.h"

#include "account/PageViews.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/runtime/GameObject.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/screens/ViewParts.h"

void FeedbackSent::Awake() {
    ScreenBase::Awake();
    if (_returnButton) return;
    platform::LocalizedLabel::Bind(ViewParts::Part<platform::Text>(gameObject(), "Text"), "FeedbackSent/Text");
    _returnButton = PageViews::Button(ReturnName, "FeedbackSent/Return", gameObject());
}

void FeedbackSent::OnEnable() {
    ScreenBase::OnEnable();
    PageViews::OnBouncedTap(*this, _returnButton.Get(), [this] { OnReturnClicked(); });
}

void FeedbackSent::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* button = _returnButton.Get()) button->onClick.RemoveAllListeners();
}

void FeedbackSent::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // Signals meant for other screens must not overwrite the remembered origin.
    if (gotoScreenSignal.ScreenName == ThisScreenName()) _previousScreen = gotoScreenSignal.PreviousScreenName;
}

void FeedbackSent::OnReturnClicked() {
    // Rate leads to Home; other origins lead to Help.
    if (_previousScreen == ::ScreenName::Rate)
        GoToScreen(::ScreenName::Home, ::ScreenName::FeedbackSent);
    else
        GoToScreen(::ScreenName::Help);
}
