#pragma once
#include <string>
#include <vector>

// One notice of the in-app inbox. Header-only so the back-end client can fill it.
// Fields a notice's form does not carry keep their defaults.
struct AppNotificationItem {
    int Id = 0;
    int NotificationType = 0; // AppNotificationTypes code
    std::string Title;
    std::string Description;
    std::string ProfileUrl; // the other user of a one-to-one notice
    std::string AdditionalInfo; // never filled
    int ChallengeId = 0;
    int ChallengeType = 0; // the challenge's state code
    std::string Challenger_Pic;
    int IsRead = 0; // 0: unread
    int ChallengeStatus = 0; // the challenge's state code; one-to-one notices only
    std::string MemberEmail; // the first challenge member's contact data
    std::string MemberPhone;
    std::string MemberName;
    bool GroupChallenge = false;
    std::vector<std::string> GroupMemberUrls; // group notices: the notice's own picture, then the members'
    bool IsLeaderboard = false;
    int LeaderboardType = 0;
    int LeaderboardPeriod = 0; // 1 week, 2 month, 3 year
    bool LastSentenceBold = false;

    // The row's height in the inbox.
    float Height() const { return 125.0f; }
};
