/*
 * Builds the popup's views, fills them from a matching navigation signal and plays the entry
 * animation, keeping OK locked until that ends. The button listeners live only while the object is
 * enabled. IsActive guards both buttons: closing clears it before the opener's callback runs, so
 * further clicks are ignored.
 */
#include "shell/screens/InfoPopup.h"

#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Text.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/effects/ButtonScaleAndBounce.h"
#include "shell/screens/LocalizedText.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/screens/ViewBuilder.h"

InfoPopup* InfoPopup::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<InfoPopup>();
    auto* panel = ViewBuilder::View("Panel", &view);
    popup->_animation = panel->AddComponent<PopUpInOutAnimation>();
    popup->_header = ViewBuilder::Label("Header", panel);
    // Show looks this component up to set the header's key; without it the header would get no
    // text.
    popup->_header->gameObject()->AddComponent<platform::LocalizedLabel>();
    popup->_text = ViewBuilder::Label("Text", panel);
    popup->_okButton = ViewBuilder::BouncyButton("Ok", panel);
    popup->_okButton->gameObject()->AddComponent<ButtonScaleAndBounce>();
    auto* shine = ViewBuilder::Picture("Shine", popup->_okButton->gameObject());
    popup->_okButton->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    popup->_cancelButton = ViewBuilder::BouncyButton("Cancel", panel);
    return popup;
}

void InfoPopup::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<InfoPopup> self(this);
    if (auto* ok = _okButton.Get()) ok->onClick.AddListener([self] {
        if (self) self->OnOkClicked();
    });
    if (auto* cancel = _cancelButton.Get()) cancel->onClick.AddListener([self] {
        if (self) self->OnCancelCallback();
    });
}

// Pairs with OnEnable, which adds listeners each time. Without the removal, a popup enabled twice
// would handle one click twice. Listeners added to these buttons elsewhere are dropped too.
void InfoPopup::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* ok = _okButton.Get()) ok->onClick.RemoveAllListeners();
    if (auto* cancel = _cancelButton.Get()) cancel->onClick.RemoveAllListeners();
}

void InfoPopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (auto* header = _header.Get()) {
        // An empty header hides the label and leaves its old key untouched.
        const bool hasHeader = !gotoScreenSignal.Header.empty();
        header->gameObject()->SetActive(hasHeader);
        // The header follows its key, so a change of language while the popup is up shows at once.
        if (auto* binding = header->GetComponent<platform::LocalizedLabel>(); binding && hasHeader)
            binding->SetKey(gotoScreenSignal.Header);
    }
    if (auto* text = _text.Get()) text->SetText(LocalizedText::KeyOrText(gotoScreenSignal.Text));
    _okCallback = gotoScreenSignal.ConfirmCallback;
    _cancelCallback = gotoScreenSignal.CancelCallback;
    // Locks OK until AfterPopUp; cancel stays usable meanwhile. Without an animation AfterPopUp is
    // called directly, since OK would otherwise stay locked.
    if (auto* ok = _okButton.Get()) ok->SetInteractable(false);
    platform::Ref<InfoPopup> self(this);
    if (auto* animation = _animation.Get()) animation->PopUpInAnimmation([self] {
        if (self) self->AfterPopUp();
    });
    else AfterPopUp();
}

// Unlocks OK first, then starts its effects; either effect may be absent.
void InfoPopup::AfterPopUp() {
    auto* ok = _okButton.Get();
    if (!ok) return;
    ok->SetInteractable(true);
    if (auto* pop = ok->GetComponent<ButtonScaleAndBounce>()) pop->ScaleAndBounce();
    if (auto* shine = ok->GetComponent<ButtonEffect>()) shine->RestartAnimation(0.45f);
}

void InfoPopup::OnOkClicked() {
    if (!IsActive) return;
    platform::Ref<InfoPopup> self(this);
    ViewBuilder::Bounce(_okButton.Get(), [self] {
        if (self) self->OnOkCallback();
    });
}

void InfoPopup::OnOkCallback() {
    IsActive = false;
    // Runs a local copy, so the callback stays valid even if it leads to a new Show that replaces
    // the member.
    if (auto callback = _okCallback) callback();
    PlayHideAnimation(true);
}

// There is no bounce here, so the flag is tested and cleared in the same call and a second click
// returns early.
void InfoPopup::OnCancelCallback() {
    if (!IsActive) return;
    IsActive = false;
    if (auto callback = _cancelCallback) callback();
    PlayHideAnimation(true);
}
