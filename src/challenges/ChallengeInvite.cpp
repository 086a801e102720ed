/*
 * Asks for an address in a popup and passes it on through the shared ChallengeData. Open stores
 * the two actions and sets IsActive, which the button listeners require before they act. Yes
 * validates, stores the text and runs the confirm action, while No runs the cancel action. Both
 * end in Close, which clears IsActive.
 */
#include "challenges/ChallengeInvite.h"

#include "backend/ChallengeData.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

void ChallengeInvite::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // The result may be null, so OnYesClicked tests it before storing the address.
    _challengeData = container.TryResolve<ChallengeData>();
}

void ChallengeInvite::Awake() {
    ScreenBase::Awake();
    // The input field marks the views as built; a second Awake would otherwise create them all
    // again.
    if (_emailInput) return;
    platform::GameObject* view = gameObject();
    _emailInput = ViewParts::Part<platform::InputField>(view, EmailInputName);
    _emailInput->SetContentType(platform::InputField::ContentType::EmailAddress);
    _emailInput->SetTextComponent(ViewBuilder::Label("Text", _emailInput->gameObject()));
    _emailValidation = ViewBuilder::Label(EmailValidationName, view);
    _yesButton = ViewBuilder::BouncyButton(YesName, view);
    _noButton = ViewBuilder::BouncyButton(NoName, view);
}

void ChallengeInvite::OnEnable() {
    ScreenBase::OnEnable();
    // A handle that can be tested, in case a click arrives after the popup is gone.
    platform::Ref<ChallengeInvite> self(this);
    if (auto* yes = _yesButton.Get())
        _yesListener = yes->onClick.AddListener([self] {
            if (self && self->IsActive) self->OnYesClicked();
        });
    if (auto* no = _noButton.Get())
        _noListener = no->onClick.AddListener([self] {
            if (self && self->IsActive) self->OnNoClicked();
        });
}

void ChallengeInvite::OnDisable() {
    ScreenBase::OnDisable();
    // Removes just the listener added in OnEnable, by its id, so others on the same button stay.
    if (auto* yes = _yesButton.Get()) yes->onClick.RemoveListener(_yesListener);
    if (auto* no = _noButton.Get()) no->onClick.RemoveListener(_noListener);
    _yesListener = _noListener = 0;
}

void ChallengeInvite::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (ScreenNames::Name(gotoScreenSignal.ScreenName) != gameObject()->name()) return;
    Open(gotoScreenSignal);
}

void ChallengeInvite::Open(const GoToScreenSignal& gotoScreenSignal) {
    _confirmCallback = gotoScreenSignal.ConfirmCallback;
    _cancelCallback = gotoScreenSignal.CancelCallback;
    // Emptying the field this way does not notify its change listeners.
    if (auto* input = _emailInput.Get()) input->SetTextWithoutNotify("");
    if (auto* label = _emailValidation.Get()) label->SetText("");
    IsActive = true;
    PlayShowAnimation(true);
}

// Refuses only an empty or missing field; the form of the address is not checked. The message
// stays in the label until Open clears it.
bool ChallengeInvite::Validate() {
    auto* input = _emailInput.Get();
    if (input && !input->text().empty()) return true;
    if (auto* label = _emailValidation.Get()) label->SetText(EmptyText);
    return false;
}

void ChallengeInvite::Close(std::function<void()> action) {
    // Cleared before the action runs, so another click during the action or the hide animation
    // does nothing. The action is a by-value copy, so it stays intact even if the stored callback
    // is replaced meanwhile.
    IsActive = false;
    if (action) action();
    PlayHideAnimation(true);
}

void ChallengeInvite::OnYesClicked() {
    if (!Validate()) return;
    // The field can be used without a test, because Validate fails when it is missing. The address
    // is stored before Close, so the confirm action can already read it.
    if (_challengeData) _challengeData->SelectedEmailOrPhone = _emailInput->text();
    Close(_confirmCallback);
}

void ChallengeInvite::OnNoClicked() { Close(_cancelCallback); }
