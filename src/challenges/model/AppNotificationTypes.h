#pragma once

// Type codes of the in-app notices; they decide where a tapped notice leads (12 and 13 are unused).
enum class AppNotificationTypes : int {
    Challenge = 0,
    ChallengeTeam = 1,
    DailyChallenge = 2,
    SpecialEvent = 3,
    Nudge = 4,
    Goal = 5,
    Reminder = 6,
    ChallengeAccepted = 7,
    ChallengeRejected = 8,
    ChallengeCanceled = 9,
    ChallengeFinished = 10,
    ChallengeExpired = 11,
    LunchBreak = 14,
    CoffeeBreak = 15,
    NudgeMissedYesterday = 16,
    GroupChallengeCancelled = 17,
    GroupChallengeFinished = 18,
    GroupChallengeExpired = 19,
};
