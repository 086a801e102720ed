/*
 * Declares the profile page: the names its controls are found under, references to those controls,
 * and the services behind them. The references are empty until Awake fills them, and Show writes
 * to the labels without testing them, so Awake has to come first.
 */
#pragma once
#include "backend/BadgesData.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class GameObject;
class RawImage;
class Text;
class Transform;
} // namespace platform
class BadgeButton;
class BadgesDetails;
class BadgesHandler;
class IAnalyticsEvents;

// The signed-in user's profile as the shared record holds it, with the top badges (unlocked
// first), each opening its details.
class Profile : public ScreenBase {
public:
    // These constants are the object names Awake searches for in the scene, so renaming one here
    // without renaming the scene object breaks the match.
    inline static const std::string NameName = "Name";
    inline static const std::string DobName = "Dob";
    inline static const std::string HeightName = "Height";
    inline static const std::string WeightName = "Weight";
    inline static const std::string GenderName = "Gender";
    inline static const std::string PhoneName = "Phone";
    inline static const std::string UserNameName = "UserName";
    inline static const std::string PhotoName = "Photo";
    inline static const std::string EditName = "Edit";
    inline static const std::string SeeMoreName = "SeeMore";
    inline static const std::string BadgesName = "TopBadges";
    inline static const std::string TemplateName = "BadgeButton";
    // A badge button is named this followed by the badge id.
    inline static const std::string ButtonPrefix = "Badge";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    // Receives the badges handler's answer, and replaces all badge buttons each time.
    void OnGetTopBadges(bool success, const std::string& message);
    void ClearButtons();
    void OnBadgeClick(int id, const std::string& url, const std::string& header, const std::string& description,
                      bool locked, platform::Transform* button);
    void OnEditClicked();
    void SeeMoreClicked();

    // Also tells Awake whether the controls have been gathered already.
    platform::Ref<platform::Text> _name;
    platform::Ref<platform::Text> _dob;
    platform::Ref<platform::Text> _height;
    platform::Ref<platform::Text> _weight;
    platform::Ref<platform::Text> _gender;
    platform::Ref<platform::Text> _phone;
    platform::Ref<platform::Text> _userName;
    platform::Ref<platform::RawImage> _photo;
    platform::Ref<platform::Button> _editButton;
    platform::Ref<platform::Button> _seeMore;
    // The inactive template that the visible badge buttons are copied from.
    platform::Ref<BadgeButton> _badgeButton;
    platform::Ref<platform::GameObject> _badgeButtonContainer;
    // The copies now on display, unlocked ones first; ClearButtons destroys them and empties the
    // list.
    std::vector<platform::Ref<BadgeButton>> _badgesButtons;
    platform::Ref<BadgesDetails> _badgeDetailsPopup;
    ::ScreenName _previousScreen = ::ScreenName::Settings;

private:
    // Takes its own copy of the url, as it outlives the call that starts it.
    platform::Coroutine DownloadImage(std::string url);
    void AddButtons(std::vector<Badge> badges, bool locked);

    std::shared_ptr<IAnalyticsEvents> _analytics;
    std::shared_ptr<BadgesHandler> _badgesHandler;
    std::shared_ptr<BadgesData> _badgesData;
    // Held so that Show can stop a download still running before it starts the next.
    platform::CoroutineHandle _download;
};
