#pragma once
#include "challenges/model/ChallengeTabs.h"

// Where a tapped inbox notice leads, by its type code.
struct NotificationsRedirect {
    enum class Kind {
        // The challenge list on Tab.
        ChallengeList,
        // Challenge creation with the notice's member filled in, then the leaderboard rule.
        CreateThenLeaderboard,
        // The filtered leaderboard when the notice is about one; otherwise nothing.
        Leaderboard,
    };
    struct Target {
        Kind kind = Kind::Leaderboard;
        ChallengeTabs tab = ChallengeTabs::None;
        friend bool operator==(const Target&, const Target&) = default;
    };

    // Any code without a place of its own (unknown ones too) follows the leaderboard rule.
    static Target For(int notificationType);
};
