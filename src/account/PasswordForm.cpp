/*
 * Carries the shared workings of the password screens: it fetches the account services, enlarges
 * the coach picture on tablets, and keeps one action button whose colour and tappability the
 * derived screens set. Construct fetches the services, and Start places the coach. AddAction has
 * to run before SetActionColor or SetActionInteractable can have an effect, since both do nothing
 * while there is no button.
 */
#include "account/PasswordForm.h"

#include "account/PageViews.h"
#include "backend/AccountHandler.h"
#include "backend/ForgotPasswordData.h"
#include "backend/IAnalyticsEvents.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/wiring/DiContainer.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/helpers/TabletDetectorHelper.h"
#include "shell/screens/ViewParts.h"

void PasswordForm::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _accountHandler = container.TryResolve<AccountHandler>();
    _forgotPasswordData = container.TryResolve<ForgotPasswordData>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

void PasswordForm::Start() {
    ScreenBase::Start();
    // A derived screen that clears _placeCoach before Start keeps the coach as the scene has it,
    // on tablets too.
    if (!_placeCoach || !TabletDetectorHelper::IsTabet()) return;
    if (!_coach) _coach = ViewParts::Part<platform::Image>(gameObject(), CoachName);
    auto* transform = _coach->gameObject()->transform();
    transform->SetLocalScale(glm::vec3(1.25f));
    transform->SetLocalPosition(glm::vec3(0.0f, 523.1f, 0.0f));
}

// The button is remembered here, so after a second call the colour and interactable setters act on
// the newer button.
platform::Button* PasswordForm::AddAction(const std::string& name, const std::string& key, std::function<void()> operation) {
    _actionButton = PageViews::Button(name, key, gameObject());
    PageViews::OnBouncedTap(*this, _actionButton.Get(), std::move(operation));
    return _actionButton.Get();
}

void PasswordForm::SetActionColor(bool valid) {
    if (auto* background = _actionButton ? _actionButton->GetComponent<platform::Image>() : nullptr)
        background->SetColor(valid ? ColorHelper::RedColor1 : ColorHelper::LightGrayColorButton);
}

void PasswordForm::SetActionInteractable(bool interactable) {
    if (auto* action = _actionButton.Get()) action->SetInteractable(interactable);
}

void PasswordForm::WireEye(CheckedField& field) {
    if (!field.Eye) return;
    platform::Ref<PasswordForm> self(this);
    // The field lives in the screen, which outlives its own buttons' listeners.
    CheckedField* target = &field;
    // self is tested before target is touched, because target points into the screen itself and is
    // no longer valid once that is gone.
    field.Eye->onClick.AddListener([self, target] {
        if (self && self->IsActive) target->ToggleMask();
    });
}

void PasswordForm::ShowBackendError(const std::string& message) { ShowError(message, ErrorTypes::BackendValidation, false); }
