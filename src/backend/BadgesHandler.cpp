/*
 * Posts the two badge requests, stores their answers in the shared BadgesData and then calls the
 * listener's slot. Both answers go through ReadBadge, which takes the key of the earned count as a
 * parameter because the two answers name it differently. Construct has to come first, as it
 * resolves the object the answers write to.
 */
#include "backend/BadgesHandler.h"

#include "backend/AnswerLimits.h"
#include "backend/BadgesData.h"
#include "platform/wiring/DiContainer.h"

#include <vector>

namespace {

void Tell(const BadgesHandler::BadgesCallback& slot, bool success, const std::string& message) {
    if (slot) slot(success, message);
}

// The lambda keeps a reference to the slot, not a copy, so it calls whatever callback is set when
// the failure comes. The handler that owns the slot must still exist then.
ConnectorBase::FailureTeller Failure(const BadgesHandler::BadgesCallback& slot, bool withMessage) {
    return [&slot, withMessage](const std::string& message, const std::string&) {
        Tell(slot, false, withMessage ? message : std::string());
    };
}

Badge ReadBadge(const platform::JsonNode& element, const char* timesEarnedKey) {
    Badge badge;
    badge.Id = element["id"].AsInt();
    badge.Title = element["title"].AsString();
    badge.Description = element["description"].AsString();
    badge.Type = element["type"].AsInt();
    badge.ImagePath = element["image"].AsString();
    badge.TimesEarned = element[timesEarnedKey].AsInt();
    return badge;
}

} // namespace

void BadgesHandler::Construct(platform::DiContainer& container) {
    ConnectorBase::Construct(container);
    _badgesData = container.Resolve<BadgesData>();
}

void BadgesHandler::Get() {
    SendPost("api/badges/user_badges", "", AuthorizedHeaders(), [this](const Answer& answer) { OnGetAnswer(answer); });
}

void BadgesHandler::OnGetAnswer(const Answer& answer) {
    if (!PayloadReady(answer, Failure(OnGetResponse, true))) return;
    std::vector<Badge> badges;
    for (const platform::JsonNode& element : AnswerLimits::KeptElements(answer.Root["badges"], "badges")) {
        Badge badge = ReadBadge(element, "times_earned");
        badge.IsLocked = element["status"].EqualsNumber(0);
        badge.IsNew = element["new"].EqualsNumber(1);
        badges.push_back(std::move(badge));
    }
    _badgesData->Badges = std::move(badges);
    Tell(OnGetResponse, true, "");
}

void BadgesHandler::GetTopBadges() {
    SendPost("api/badges/top_badges", "", AuthorizedHeaders(), [this](const Answer& answer) { OnTopBadgesAnswer(answer); });
}

void BadgesHandler::OnTopBadgesAnswer(const Answer& answer) {
    if (LoggedOutOnUnauthorized(answer)) return;
    // This case is told here with ConnectionFailedMessage because the teller given to PayloadReady
    // below drops its message.
    if (answer.IsUnreadable()) {
        Tell(OnGetTopBadges, false, ConnectionFailedMessage);
        return;
    }
    // Its error is told without a message.
    if (!PayloadReady(answer, Failure(OnGetTopBadges, false))) return;
    auto readList = [](const platform::JsonNode& list, const std::string& what) {
        std::vector<Badge> badges;
        for (const platform::JsonNode& element : AnswerLimits::KeptElements(list, what))
            badges.push_back(ReadBadge(element, "earn_multiple_times"));
        return badges;
    };
    // For top badges the list a badge sits in says whether it is locked: readList sets neither
    // IsLocked nor IsNew, so both stay false. The two lists are replaced before the listener is
    // told, so it sees them from the same answer.
    _badgesData->TopUnlockedBadges = readList(answer.Root["unlocked"], "unlocked top badges");
    _badgesData->TopLockedBadges = readList(answer.Root["locked"], "locked top badges");
    Tell(OnGetTopBadges, true, "");
}
