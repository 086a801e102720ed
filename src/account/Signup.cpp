/*
 * Presents the ways to create an account and adds the sign-up side to the shared choices: the
 * heading under A/B test, the terms and privacy links and the way to Login. Show prepares the
 * screen on each visit, choosing the heading, deciding whether an address is carried along and
 * enabling the choices. OnMailClicked hands that address to the e-mail form, while guest, Facebook
 * and Apple presses run in the base class.
 */
#include "account/Signup.h"

#include "account/AccountSettings.h"
#include "account/SignInSteps.h"
#include "backend/ABTestingData.h"
#include "backend/AccountHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "motion/CoachPlaybackScene.h"
#include "motion/SceneController.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Transform.h"
#include "shell/model/Strings.h"
#include "shell/helpers/TabletDetectorHelper.h"
#include "shell/screens/ViewBuilder.h"

void Signup::Construct(platform::DiContainer& container) {
    SignInChoices::Construct(container);
    _abTestingData = container.TryResolve<ABTestingData>();
}

void Signup::Awake() {
    SignInChoices::Awake();
    // The heading doubles as the mark that this part is built, so a repeated Awake adds no second
    // set of listeners.
    if (_heading) return;
    _heading = ViewBuilder::Label(HeadingName, gameObject());
    _coach = ViewBuilder::Picture(CoachName, gameObject());
    AddButton(TermsName, [](SignInChoices& s) { static_cast<Signup&>(s).OnTermsClicked(); });
    AddButton(PolicyName, [](SignInChoices& s) { static_cast<Signup&>(s).OnPolicyClicked(); });
    AddButton(LoginName, [](SignInChoices& s) { static_cast<Signup&>(s).OnLoginClicked(); });
}

void Signup::Start() {
    SignInChoices::Start();
    // Has to follow the base Start, which creates the Apple manager; tested earlier, it would be
    // null on every device.
    if (!AppleManager() && _appleButton) _appleButton->gameObject()->SetActive(false);
    if (TabletDetectorHelper::IsTabet() && _coach) _coach->gameObject()->transform()->SetLocalScale(glm::vec3(1.1f));
}

void Signup::Show(const GoToScreenSignal& gotoScreenSignal) {
    SignInChoices::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // Without A/B data the heading falls back to the "sign up to get" text.
    const bool forFree = _abTestingData && _abTestingData->Signup_text;
    platform::LocalizedLabel::Bind(_heading, forFree ? Strings::SignUp_SignUpForFree : Strings::SignUp_SignUpToGet);
    // Only these two screens hand over an address. Coming from elsewhere clears _tempMail, so an
    // address from an earlier visit does not turn up in the form.
    const bool carriesMail = gotoScreenSignal.PreviousScreenName == ::ScreenName::ForgotPassword ||
                             gotoScreenSignal.PreviousScreenName == ::ScreenName::Login;
    _tempMail = carriesMail ? gotoScreenSignal.Text : std::string();
    if (_guestButton) _guestButton->gameObject()->SetActive(true);
    if (_appleButton) _appleButton->gameObject()->SetActive(false);
    StopCoachPlayback();
    if (_analytics) _analytics->LogEvent("signup_screen");
    // A guest sign-in that succeeded left the choices off, so a new visit has to turn them on.
    SetChoicesInteractable(true);
}

void Signup::StopCoachPlayback() {
    // The coach object, its controller or both may be absent, and a disabled controller is left
    // alone; in those cases nothing is stopped.
    auto* coach = platform::GameObject::Find(CoachPlaybackScene::RootName);
    auto* controller = coach ? coach->GetComponentInChildren<SceneController>() : nullptr;
    if (controller && controller->isActiveAndEnabled()) controller->StopProgression();
}

// Covers the social buttons only; SetChoicesInteractable adds mail and guest to them.
void Signup::SetButtonsInteractable(bool interactable) {
    SignInSteps::SetInteractable(_facebookButton.Get(), interactable);
    SignInSteps::SetInteractable(_googleButton.Get(), interactable);
    SignInSteps::SetInteractable(_appleButton.Get(), interactable);
}

void Signup::OnMailClicked() {
    if (_analytics) _analytics->LogEvent("button_click_mail");
    GoToScreen(::ScreenName::Signup1, ::ScreenName::Signup, _tempMail);
}

void Signup::OnGoogleClicked() {
    if (_analytics) _analytics->LogEvent("button_click_google");
    // Marked before GoogleLogin, while the account type still says whether the user is a guest.
    MarkGuestForMerge();
    ShowShortLoading();
    if (_accountHandler) _accountHandler->GoogleLogin(GoogleScreenSignup);
}

void Signup::OnTermsClicked() { SignInSteps::OpenPage(AccountSettings::TermsPageAddress(), "terms page"); }
void Signup::OnPolicyClicked() { SignInSteps::OpenPage(AccountSettings::PrivacyPageAddress(), "privacy page"); }
void Signup::OnLoginClicked() { GoToScreen(::ScreenName::Login, ::ScreenName::Signup); }
