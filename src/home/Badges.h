#pragma once
#include "backend/BadgesData.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}
class BadgeButton;
class BadgesDetails;
class BadgesHandler;
class IAnalyticsEvents;

// The badge grid: every badge of the user as the back end lists them, locked ones with a lock.
// Badges the back end marks new open one after another first; a tap on a button opens its
// details, flying out of the button.
class Badges : public ScreenBase {
public:
    inline static const std::string BackName = "Back";
    inline static const std::string GridName = "Grid";
    inline static const std::string TemplateName = "BadgeButton";
    // A grid button is named this followed by its badge id.
    inline static const std::string ButtonPrefix = "Badge";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnGetResponse(bool success, const std::string& message);

    BadgesDetails* DetailsPopup() const;
    const std::vector<platform::Ref<BadgeButton>>& Buttons() const { return _badgesButtons; }

    platform::Ref<BadgeButton> _badgeButton;
    platform::Ref<platform::GameObject> _badgeButtonContainer;
    platform::Ref<platform::GameObject> _badgeDetailsPopup;

private:
    void OpenDetails(const Badge& badge, BadgeButton* button);

    std::vector<platform::Ref<BadgeButton>> _badgesButtons;
    std::shared_ptr<std::vector<Badge>> _newBadges = std::make_shared<std::vector<Badge>>();
    ::ScreenName _previousScreen = ::ScreenName::Intro;
    std::shared_ptr<BadgesHandler> _badgesHandler;
    std::shared_ptr<BadgesData> _badgesData;
    std::shared_ptr<IAnalyticsEvents> _notificationHandler;
};
