#pragma once
#include "backend/ABTestMessage.h"
#include "backend/ConnectorBase.h"
#include "shell/model/PlatformSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class IAppleSignIn;
struct AppleSignInResult;
} // namespace platform

struct ABTestingData;
struct SignupSend;
class IAnalyticsEvents;
class NotificationData;

// Everything that opens, changes or closes a sign-in: e-mail, guest, sign-up and guest upgrade, Facebook,
// Apple, Google through the browser and its deep link, the guest merge, password recovery and change,
// logout, deletion, and the device, push-token and A/B reports. Restores a stored sign-in at start.
class AccountHandler : public ConnectorBase {
public:
    using ResultCallback = std::function<void(bool success, const std::string& message, const std::string& error)>;
    // The last text is the user (guest upgrade) or the user id (sign-up).
    using UserCallback = std::function<void(bool success, const std::string& message, const std::string& error,
                                            const std::string& user)>;
    using ValidateEmailCallback = std::function<void(bool valid, const std::string& suggestion)>;
    using CancelCallback = std::function<void()>;
    using MessageCallback = std::function<void(bool success, const std::string& message)>;

    // Where the browser starts a Google sign-in, after the base address.
    static inline const std::string GoogleRedirectPath = "api/google/redirect?provider=google";
    static inline const std::string SignupScreen = "signup";

    void Construct(platform::DiContainer& container);
    // Start-up step: installs Logout as the process-wide logout and starts the Facebook service.
    void Initialize();

    // Restores a stored sign-in; false when none is stored.
    bool IsLoggedIn();

    void Login(const std::string& email, const std::string& password, bool signup);
    void GuestLogin();
    void GuestUpdate(const std::string& firstName, const std::string& lastName, const std::string& email,
                     const std::string& password, int subscribe);
    void Signup(const std::string& firstName, const std::string& lastName, const std::string& email,
                const std::string& password, int subscribe);
    void ValidateEmail(const std::string& email);

    // abTestingData may be null: the shared record is used then.
    void FBLogin(const PlatformSettings& platformSettings, std::shared_ptr<ABTestingData> abTestingData, bool signup);
    void AppleLogin(platform::IAppleSignIn& appleAuthManager, const PlatformSettings& platformSettings,
                    std::shared_ptr<ABTestingData> abTestingData, bool signUp);

    // Remembers the starting screen ("login" or "signup") and opens the browser.
    void GoogleLogin(const std::string& screen);
    // The browser sign-in's token ("tk" of a deep link, or the stored "FirebaseDeepToken"). Accepted only
    // while a Google sign-in started here is pending ("GoogleScreen" stored); then it becomes the bearer
    // token in memory only. False when it was refused.
    bool LoginWithDeepLink(const std::string& token);
    // The deep-link step's profile answer: a loaded profile keeps the sign-in and stores the token (in the
    // secure store); anything else drops the token and puts back the one held before.
    void ConfirmDeepLinkSignIn(bool profileLoaded);
    bool DeepLinkSignInPending() const { return !_deepLinkToken.empty(); }

    void GuestMerge(const std::string& email);
    void SetUserDevice();
    void UpdateFirebaseToken(const std::string& token);
    void SendDeviceId(const std::string& userId, const std::string& deviceId, const std::string& version,
                      const std::string& message);
    void SendDeviceId(const std::string& userId, const std::string& deviceId, const std::string& version,
                      ABTestMessage message);

    void ForgotPassword(const std::string& email);
    void VerifyCode(const std::string& email, const std::string& code);
    void ResetPassword(const std::string& email, const std::string& password, const std::string& confirmPassword,
                       const std::string& secureCode);
    void ChangePassword(const std::string& oldPass, const std::string& newPass);
    void ResendVerifyEmail();

    // Signs out locally at once (token, every per-user record, the stored sign-in, whatever waits for a new
    // token), then tells the back end; OnLogoutResponse follows its answer.
    void Logout();
    // The user's own sign-out (settings and profile screens): leaves the Facebook session, forgets its
    // ids, lets the category boxes play their entrance again, then Logout. The logout that a 401
    // answer runs keeps all three.
    void SignOut();
    void DeleteLogoutUser(const std::string& email, int userId);

    // The social sign-in under way started on a sign-up screen.
    bool SignUp() const { return _signUp; }
    void SetSignUp(bool signUp) { _signUp = signUp; }

    // Set by the deep-link step for a Google sign-up; never cleared here.
    bool GoogleDeepLinkActivated = false;

    ResultCallback OnLoginResponse;
    ResultCallback OnGuestLoginResponse;
    UserCallback OnGuestUpdateResponse;
    UserCallback OnSignupResponse;
    ValidateEmailCallback OnValidateEmailResponse;
    CancelCallback OnFacebookCanceled;
    CancelCallback OnAppleCanceled;
    ResultCallback OnForgotPasswordResponse;
    ResultCallback OnVerifyCodeResponse;
    ResultCallback OnResetPasswordResponse;
    ResultCallback OnChangePasswordResponse;
    ResultCallback OnSetUserDeviceResponse;
    MessageCallback OnLogoutResponse;
    MessageCallback OnDeleteLogoutUserResponse;

private:
    enum class SocialKind { Facebook, Apple };

    SignupSend SignupRecord(const std::string& firstName, const std::string& lastName, const std::string& email,
                            const std::string& password, int subscribe) const;
    // The common steps of the e-mail, guest and upgrade answers: a failure (no connection, an "error" reported
    // first, no token) is told with the formatted message; otherwise the token becomes the session's.
    bool TakeSignInToken(const Answer& answer, const FailureTeller& failed);
    void OnSignInAnswer(const Answer& answer, ResultCallback AccountHandler::*slot, bool withAnalytics);
    void OnFacebookLogin(bool cancelled);
    void OnFacebookProfile(const std::string& rawResult);
    void OnAppleSignIn(const platform::AppleSignInResult& result);
    void SendAppleToken(const std::string& identityToken, const std::string& name, const std::string& email);
    void OnSocialAnswer(const Answer& answer, SocialKind kind);
    void SendChangePassword(const std::string& oldPass, const std::string& newPass, const Attempt& attempt);
    void OnChangePasswordAnswer(const Answer& answer, const Attempt& attempt, const std::string& oldPass,
                                const std::string& newPass);
    // Tells a (success, message, error) slot about a plain answer: failure with the raw message after the
    // error report, success with empty texts.
    void OnPlainAnswer(const Answer& answer, ResultCallback AccountHandler::*slot, bool reportError);
    void Tell(ResultCallback AccountHandler::*slot, bool success, const std::string& message, const std::string& error);
    // Stores the sign-in the way the social answers and the deep link do (the token in the secure store).
    void StoreSignIn(bool withEmail);
    void ClearSignIn();
    void LogEvent(const std::string& name);
    // A weak-guarded callback: runs only while this connector lives.
    template <typename... Args>
    std::function<void(Args...)> WhileAlive(std::function<void(Args...)> callback) const {
        return [alive = std::weak_ptr<bool>(_alive), callback = std::move(callback)](Args... args) {
            if (alive.lock() && callback) callback(args...);
        };
    }
    static std::string DeviceId();
    static std::string Variant(const std::string& message, bool signupText);

    std::shared_ptr<NotificationData> _notificationData;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    std::shared_ptr<ABTestingData> _sharedAbTestingData;
    // Every per-user shared record goes back to its state when made at logout.
    std::vector<std::function<void()>> _perUserResets;

    PlatformSettings _platformSettings;
    std::shared_ptr<ABTestingData> _abTestingData;
    std::string _providerId;
    bool _signUp = false;
    // The deep-link token waiting for its profile answer, and the token it replaced in memory.
    std::string _deepLinkToken;
    std::string _tokenBeforeDeepLink;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
