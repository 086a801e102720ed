#pragma once
#include "backend/ConnectorBase.h"

#include <functional>
#include <memory>
#include <string>

struct BadgesData;

// The user's badges for the badges screen and the top badges for the profile screen.
class BadgesHandler : public ConnectorBase {
public:
    using BadgesCallback = std::function<void(bool success, const std::string& message)>;

    void Construct(platform::DiContainer& container);

    // POST "api/badges/user_badges" (no body) into BadgesData.Badges.
    void Get();
    // POST "api/badges/top_badges" (no body) into the two top lists.
    void GetTopBadges();

    BadgesCallback OnGetResponse;
    BadgesCallback OnGetTopBadges;

private:
    void OnGetAnswer(const Answer& answer);
    void OnTopBadgesAnswer(const Answer& answer);

    std::shared_ptr<BadgesData> _badgesData;
};
