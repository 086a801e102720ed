#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "platform/services/AppleAuthManager.h"
#include "shell/model/PlatformSettings.h"
#include "shell/screens/ScreenBase.h"

#include <functional>
#include <memory>
#include <string>

class AccountHandler;
struct AccountTypeData;
class IAnalyticsEvents;
class NotificationData;
class NotificationHandler;
class ProfileHandler;

// What Login and Signup share: the choice buttons, the guest account and the Facebook and Apple
// sign-ins; each screen says where a success lands.
class SignInChoices : public ScreenBase {
public:
    inline static const std::string MailName = "Mail";
    inline static const std::string GuestName = "Guest";
    inline static const std::string GoogleName = "Google";
    inline static const std::string FacebookName = "Facebook";
    inline static const std::string AppleName = "Apple";
    static constexpr float GoogleLoadingSeconds = 1.0f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void TimeoutFallback() override;

    virtual void OnMailClicked() = 0;
    virtual void OnGoogleClicked() = 0;
    void OnGuestClicked();
    void OnFacebookClicked();
    void OnAppleClicked();

    void SetPlatformSettings(const PlatformSettings& settings) { _platformSettings = settings; }
    // Made when the screen starts, where the device offers Sign in with Apple.
    platform::AppleAuthManager* AppleManager() const { return _appleAuthManager.get(); }

protected:
    // The screen's name in events ("login" or "signup") and whether its sign-ins are sign-ups.
    virtual bool IsSignupScreen() const = 0;
    // The buttons each screen makes interactable again after a failure, a cancel or a time-out.
    virtual void SetButtonsInteractable(bool interactable) = 0;
    // Wires a button made by this screen to an operation, run after its bounce while the screen is active.
    platform::Button* AddButton(const std::string& name, std::function<void(SignInChoices&)> operation);
    // The e-mail and guest choices with the buttons above.
    void SetChoicesInteractable(bool interactable);
    void AfterSocialSignIn(bool success, const std::string& message);
    void MarkGuestForMerge();
    void ShowShortLoading();
    platform::Coroutine Co_HideLoadingAfter(float seconds);

    std::shared_ptr<AccountHandler> _accountHandler;
    std::shared_ptr<AccountTypeData> _accountTypeData;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<NotificationData> _notificationData;
    std::shared_ptr<ProfileHandler> _profileHandler;
    PlatformSettings _platformSettings;

    platform::Ref<platform::Button> _mailButton;
    platform::Ref<platform::Button> _guestButton;
    platform::Ref<platform::Button> _googleButton;
    platform::Ref<platform::Button> _facebookButton;
    platform::Ref<platform::Button> _appleButton;
    std::unique_ptr<platform::AppleAuthManager> _appleAuthManager;

private:
    void SocialSignIn(bool apple);

    // A guest sign-in was sent and its answer has not come yet.
    bool _guestSignInOnItsWay = false;
};
