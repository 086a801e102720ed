/*
 * Declares the menu screen with its button handles and the two-step account deletion, in which
 * DeleteAccount stores what it sends and OnDeleteLogoutUserResponse finishes the work when the
 * answer arrives.
 */
#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

namespace platform {
class Button;
}
class AccountHandler;
struct ChibiRuviData;

// The help menu: the web site, feedback, the information pages and deleting the account.
class Help : public ScreenBase {
public:
    // These names are used for the child objects and also as the last part of their translation
    // keys, so renaming one also changes the label it looks up.
    inline static const std::string WebsiteName = "WebsiteButton";
    inline static const std::string FeedbackName = "FeedbackButton";
    inline static const std::string AboutName = "AboutButton";
    inline static const std::string VideosName = "VideosButton";
    inline static const std::string PointsName = "PointsButton";
    inline static const std::string JointsName = "JointsButton";
    inline static const std::string BadgesName = "BadgesButton";
    inline static const std::string NoSoundName = "NoSoundButton";
    inline static const std::string DeleteAccountName = "DeleteAccountButton";
    // Has no leading "?" or "&"; OnWebsiteClicked adds the one that fits the address.
    inline static const std::string WebsiteQuery = "utm_source=app&utm_medium=button&utm_campaign=view_website";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBackClicked() override;

    void OnWebsiteClicked();
    void OnDeleteAccountClicked();
    // The sheet's confirm: sends the deletion of the signed-in account.
    void DeleteAccount();
    // Clears the local sign-in only on success; a failure shows the message and stays here.
    void OnDeleteLogoutUserResponse(bool success, const std::string& message);

    platform::Ref<platform::Button> _websiteButton;
    platform::Ref<platform::Button> _feedbackButton;
    platform::Ref<platform::Button> _aboutButton;
    platform::Ref<platform::Button> _videosButton;
    platform::Ref<platform::Button> _pointsButton;
    platform::Ref<platform::Button> _jointsButton;
    platform::Ref<platform::Button> _badgesButton;
    platform::Ref<platform::Button> _noSoundButton;
    platform::Ref<platform::Button> _deleteAccountButton;
    // The e-mail and id sent with the last deletion request, overwritten at each new one.
    std::string _tempMail;
    int _tempUserId = 0;

private:
    // Both come from TryResolve and can be null; without the account handler, DeleteAccount
    // returns without sending.
    std::shared_ptr<AccountHandler> _accountHandler;
    std::shared_ptr<ChibiRuviData> _chibiRuviData;
};
