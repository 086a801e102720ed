/*
 * Shows one panel in two forms, picked anew at each Show. Awake builds the panel with all three
 * buttons and their listeners; Show then keeps the signal's two callbacks and sets the texts and
 * buttons to fit the form. A tap runs one of the kept callbacks. Cancelling also closes the popup,
 * while after confirming the closing is left to the callback.
 */
#include "account/VersionPopup.h"

#include "backend/IAnalyticsEvents.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "shell/model/Strings.h"
#include "shell/screens/ViewBuilder.h"

void VersionPopup::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

void VersionPopup::Awake() {
    ScreenBase::Awake();
    // Guards the listeners below as well as the views: added twice, they would run a callback
    // twice for one tap.
    if (_simpleView) return;
    _simpleView = ViewBuilder::Container(SimpleViewName, gameObject());
    platform::GameObject* panel = _simpleView->gameObject();
    _header = ViewBuilder::Label(HeaderName, panel);
    _text = ViewBuilder::Label(TextName, panel);
    _updateButton = ViewBuilder::BouncyButton(UpdateName, panel);
    _upgradeButton = ViewBuilder::BouncyButton(UpgradeName, panel);
    _notNowButton = ViewBuilder::BouncyButton(NotNowName, panel);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_updateButton.Get()), Strings::VersionPopup_UpdateAvailableButton);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_upgradeButton.Get()), Strings::VersionPopup_UpdateRequiredButton);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(_notNowButton.Get()), Strings::Common_NotNow);
    platform::Ref<VersionPopup> self(this);
    // Update and upgrade share this handler, since Show leaves just one of them visible.
    auto update = [self] {
        if (self && self->IsActive) self->OnUpdateClicked();
    };
    _updateButton->onClick.AddListener(update);
    _upgradeButton->onClick.AddListener(update);
    _notNowButton->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnCancelClicked();
    });
}

void VersionPopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // Only a signal that names this popup may replace its form and callbacks.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (_analytics) _analytics->LogEvent("version_popup_screen");
    // The text serves as a flag and is not displayed: "x" gives the required notice, "" the
    // available one.
    _required = !gotoScreenSignal.Text.empty();
    _confirmCallback = gotoScreenSignal.ConfirmCallback;
    _cancelCallback = gotoScreenSignal.CancelCallback;
    // Showing the view below activates it for the available notice too.
    if (_required) _simpleView->gameObject()->SetActive(true);
    // Hiding first lets Show start from the hidden state even when the popup is already up.
    _simpleView->InstantHide();
    _simpleView->Show();
    platform::LocalizedLabel::Bind(_header, _required ? Strings::VersionPopup_UpdateRequiredTitle
                                                           : Strings::VersionPopup_UpdateAvailableTitle);
    platform::LocalizedLabel::Bind(_text, _required ? Strings::VersionPopup_UpdateRequiredText
                                                         : Strings::VersionPopup_UpdateAvailableText);
    _upgradeButton->gameObject()->SetActive(_required);
    _updateButton->gameObject()->SetActive(!_required);
    // The required form has no button that cancels.
    _notNowButton->gameObject()->SetActive(!_required);
}

void VersionPopup::OnUpdateClicked() {
    platform::Button* visible = _required ? _upgradeButton.Get() : _updateButton.Get();
    platform::Ref<VersionPopup> self(this);
    // The callback waits for the bounce, by which time the popup may be gone; hence the Ref.
    ViewBuilder::Bounce(visible, [self] {
        if (self && self->_confirmCallback) {
            // Called through a copy, because the callback may lead to another Show, which would
            // replace the stored function while it runs.
            Action confirm = self->_confirmCallback;
            confirm();
        }
    });
}

void VersionPopup::OnCancelClicked() {
    // The copy serves the same end as in OnUpdateClicked; an empty callback is skipped and the
    // popup closes all the same.
    if (Action cancel = _cancelCallback) cancel();
    ClosePopUp();
}

void VersionPopup::ClosePopUp() {
    // Cleared before the animation starts, so the listeners ignore taps made while the popup is on
    // its way out.
    IsActive = false;
    PlayHideAnimation(true);
}
