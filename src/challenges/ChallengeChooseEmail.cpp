/*
 * Takes a typed e-mail address, checks it and stores it in the shared challenge record as the
 * opponent before moving on to the creation screen. Awake builds the view, OnEnable and OnDisable
 * connect and disconnect the Next button, and Show clears what an earlier visit left behind. Next
 * runs Validate first, and a refused address never reaches the record. The address travels through
 * that record, not with the navigation call.
 */
#include "challenges/ChallengeChooseEmail.h"

#include "account/ValidationStrings.h"
#include "backend/ChallengeData.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

void ChallengeChooseEmail::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // The record is optional: without it Next still validates and shows its message, but goes
    // nowhere.
    _challengeData = container.TryResolve<ChallengeData>();
}

void ChallengeChooseEmail::Awake() {
    ScreenBase::Awake();
    // A set input field means the view is already built, so a second call adds no duplicate parts.
    if (_challengeEmailInput) return;
    platform::GameObject* view = gameObject();
    _backButton = ViewBuilder::BouncyButton(BackName, view);
    if (auto* label = ViewBuilder::LabelOf(_backButton.Get())) platform::LocalizedLabel::Bind(label, "Common/Back");
    _challengeEmailInput = ViewParts::Part<platform::InputField>(view, EmailInputName);
    _challengeEmailInput->SetContentType(platform::InputField::ContentType::EmailAddress);
    _challengeEmailInput->SetTextComponent(ViewBuilder::Label("Text", _challengeEmailInput->gameObject()));
    _emailValidationLabel = ViewBuilder::Label(EmailValidationName, view);
    _nextButton = ViewBuilder::BouncyButton(NextName, view);
    if (auto* label = ViewBuilder::LabelOf(_nextButton.Get())) platform::LocalizedLabel::Bind(label, "Common/Next");
}

void ChallengeChooseEmail::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<ChallengeChooseEmail> self(this);
    if (auto* next = _nextButton.Get())
        _nextListener = next->onClick.AddListener([self] {
            // The click may come when the screen is gone or no longer active, hence both tests.
            if (self && self->IsActive) self->OnNextClicked();
        });
}

void ChallengeChooseEmail::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* next = _nextButton.Get()) next->onClick.RemoveListener(_nextListener);
    _nextListener = 0;
}

void ChallengeChooseEmail::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (auto* label = _emailValidationLabel.Get()) label->SetText("");
    // Drops a contact chosen earlier; otherwise the creation screen would show that name beside
    // the address typed here.
    if (_challengeData) _challengeData->SelectedFriendName.clear();
}

bool ChallengeChooseEmail::Validate() {
    auto* input = _challengeEmailInput.Get();
    auto* label = _emailValidationLabel.Get();
    // A missing field reads as empty text and so fails validation.
    const std::string text = input ? input->text() : std::string();
    std::string reason;
    if (text.empty())
        reason = "ValidationStrings/ChallengeEmailEmpty";
    else if (!ValidationStrings::IsValidEmail(text))
        reason = "ValidationStrings/ChallengeEmailWrong";
    // Accepted input sets an empty text, which wipes the message of an earlier try.
    if (label) label->SetText(reason.empty() ? std::string() : platform::Localization::Get(reason));
    return reason.empty();
}

void ChallengeChooseEmail::OnNextClicked() {
    // Validate stands first so that its message appears even without a record. It also covers the
    // unguarded field access below, since a missing field never passes.
    if (!Validate() || !_challengeData) return;
    _challengeData->SelectedEmailOrPhone = _challengeEmailInput->text();
    // A rematch left over from an earlier creation must not turn this new challenge into one.
    _challengeData->IsRematch = false;
    // The contact screen is passed as the previous one, so Back on the creation screen skips this
    // form.
    GoToScreen(::ScreenName::ChallengeCreate, ::ScreenName::ChallengeChooseContact);
}

void ChallengeChooseEmail::OnBackClicked() {
    if (!IsActive) return;
    GoToScreen(::ScreenName::ChallengeChooseContact);
}
