/*
 * Maps a notice's type code to its target with one stateless switch, so equal codes give equal
 * targets.
 */
#include "challenges/NotificationsRedirect.h"

#include "challenges/model/AppNotificationTypes.h"

NotificationsRedirect::Target NotificationsRedirect::For(int notificationType) {
    // Only list targets carry a tab: code 4 (Nudge) gives ChallengeList on Active, code 19 gives
    // ChallengeList on New.
    auto list = [](ChallengeTabs tab) { return Target{Kind::ChallengeList, tab}; };
    // The enum has a fixed int base, so casting an unlisted code such as 12 is well defined and
    // reaches default.
    switch (static_cast<AppNotificationTypes>(notificationType)) {
    case AppNotificationTypes::Challenge: return list(ChallengeTabs::Pending);
    case AppNotificationTypes::Nudge:
    case AppNotificationTypes::ChallengeAccepted: return list(ChallengeTabs::Active);
    case AppNotificationTypes::ChallengeRejected:
    case AppNotificationTypes::ChallengeCanceled:
    case AppNotificationTypes::GroupChallengeCancelled:
    case AppNotificationTypes::GroupChallengeExpired: return list(ChallengeTabs::New);
    case AppNotificationTypes::ChallengeFinished:
    case AppNotificationTypes::GroupChallengeFinished: return list(ChallengeTabs::Completed);
    case AppNotificationTypes::ChallengeExpired: return {Kind::CreateThenLeaderboard, ChallengeTabs::None};
    default: return {Kind::Leaderboard, ChallengeTabs::None};
    }
}
