/*
 * Drives a menu of buttons, most of which simply open another screen with Help named as the
 * previous one. Awake builds the buttons once, and OnEnable and OnDisable attach and remove their
 * taps. Deleting the account is the long path: a confirmation sheet, a request carrying the
 * profile's e-mail and id, and, on success only, clearing the local sign-in before going to Login.
 */
#include "account/Help.h"

#include "account/LocalSignOut.h"
#include "account/PageViews.h"
#include "backend/AccountHandler.h"
#include "backend/ChibiRuviData.h"
#include "backend/ProfileData.h"
#include "platform/base/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/services/IBrowser.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "shell/model/Strings.h"

void Help::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // TryResolve may give null, so the methods below test these handles before use.
    _accountHandler = container.TryResolve<AccountHandler>();
    _chibiRuviData = container.TryResolve<ChibiRuviData>();
}

void Help::Awake() {
    ScreenBase::Awake();
    if (_websiteButton) return;
    platform::GameObject* view = gameObject();
    // One name serves as both the child's name and its translation key: "AboutButton" is labelled
    // by "Help/AboutButton".
    auto button = [view](const std::string& name) { return PageViews::Button(name, "Help/" + name, view); };
    _websiteButton = button(WebsiteName);
    _feedbackButton = button(FeedbackName);
    _aboutButton = button(AboutName);
    _videosButton = button(VideosName);
    _pointsButton = button(PointsName);
    _jointsButton = button(JointsName);
    _badgesButton = button(BadgesName);
    _noSoundButton = button(NoSoundName);
    _deleteAccountButton = button(DeleteAccountName);
    if (!_backButton) _backButton = PageViews::Button("Back", "Common/Back", view);
}

void Help::OnEnable() {
    ScreenBase::OnEnable();
    // The screen values are captured by copy, because the tap runs long after this lambda has
    // returned.
    auto go = [this](platform::Button* button, ::ScreenName screen, ::ScreenName previous) {
        PageViews::OnBouncedTap(*this, button, [this, screen, previous] { GoToScreen(screen, previous); });
    };
    PageViews::OnBouncedTap(*this, _websiteButton.Get(), [this] { OnWebsiteClicked(); });
    go(_feedbackButton.Get(), ::ScreenName::Feedback, ::ScreenName::Help);
    go(_aboutButton.Get(), ::ScreenName::AboutUs, ::ScreenName::Help);
    go(_videosButton.Get(), ::ScreenName::Videos, ::ScreenName::Help);
    go(_pointsButton.Get(), ::ScreenName::PointsExplanation, ::ScreenName::Help);
    go(_jointsButton.Get(), ::ScreenName::JointsExplanation, ::ScreenName::Help);
    go(_badgesButton.Get(), ::ScreenName::BadgesExplanation, ::ScreenName::Help);
    go(_noSoundButton.Get(), ::ScreenName::NoSoundProblem, ::ScreenName::Help);
    PageViews::OnBouncedTap(*this, _deleteAccountButton.Get(), [this] { OnDeleteAccountClicked(); });
}

void Help::OnDisable() {
    ScreenBase::OnDisable();
    for (auto* button : {_websiteButton.Get(), _feedbackButton.Get(), _aboutButton.Get(), _videosButton.Get(),
                         _pointsButton.Get(), _jointsButton.Get(), _badgesButton.Get(), _noSoundButton.Get(),
                         _deleteAccountButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

void Help::OnBackClicked() {
    if (IsActive) GoToScreen(::ScreenName::Settings);
}

void Help::OnWebsiteClicked() {
    const std::string& site = Strings::WebSiteAddress();
    if (site.empty()) {
        platform::Log::Warning("No web site address is configured");
        return;
    }
    // The query joins with "?" on a plain address and with "&" when the address already has a
    // query, so existing parameters are kept.
    platform::Services::Browser().OpenUrl(site + (site.find('?') == std::string::npos ? "?" : "&") + WebsiteQuery);
}

void Help::OnDeleteAccountClicked() {
    // The sheet's two actions may run after this screen is gone, so both go through the Ref.
    // Confirming sends the deletion, while the other action leaves for Home and deletes nothing.
    platform::Ref<Help> self(this);
    ShowSheet(
        ::SheetType::DeleteAccountSheet,
        [self] {
            if (self) self->DeleteAccount();
        },
        [self] {
            if (self) self->GoToScreen(::ScreenName::Home, ::ScreenName::Help);
        });
}

void Help::DeleteAccount() {
    if (!_accountHandler) return;
    // Copied into members so that the request uses the values held at the moment of confirming;
    // without a profile they become an empty string and 0.
    _tempMail = _profileData ? _profileData->email : std::string();
    _tempUserId = _profileData ? _profileData->user_id : 0;
    ShowLoading(true);
    platform::Ref<Help> self(this);
    // Set before the request, so that an immediate answer is not lost.
    _accountHandler->OnDeleteLogoutUserResponse = [self](bool success, const std::string& message) {
        if (self) self->OnDeleteLogoutUserResponse(success, message);
    };
    _accountHandler->DeleteLogoutUser(_tempMail, _tempUserId);
}

void Help::OnDeleteLogoutUserResponse(bool success, const std::string& message) {
    HideLoading();
    // Nothing local is cleared before this test, so a refused deletion leaves the user signed in.
    if (!success) {
        // The account stays, and so does the sign-in; the user is told why.
        ShowError(message, ErrorTypes::BackendValidation, false);
        return;
    }
    // ForgotPassword prefills its field from this key, so leaving it would offer the deleted
    // address again.
    platform::PlayerPrefs::DeleteKey(Strings::PreviousEmail);
    // The account is gone: this device forgets it as at any sign-out, and goes to Login now
    // rather than waiting for the sign-out's own answer.
    if (_accountHandler) {
        // Run comes first and Abandon second, since Abandon gives up the wait that the sign-out
        // has begun.
        LocalSignOut::Run(*_accountHandler, _chibiRuviData.get());
        LocalSignOut::Abandon();
    }
    // Outside the handler test, so the login mark is removed even when no account handler was
    // resolved.
    platform::PlayerPrefs::DeleteKey(Strings::DoneLogin);
    GoToScreen(::ScreenName::Login);
}
