#pragma once
#include <string>
#include <vector>

// Header-only so the back-end client can fill these rows without linking the challenge screens.

// One member of a challenge row.
struct ChallengeMember {
    std::string Name; // "Invited User" for a link invitee who has not joined yet
    float Progress = 0.0f; // points, on the row's scale 0 to MaxPoints
    bool IsCurrentMember = false;
    int Id = 0; // user id
    std::string ProfilePicUrl;
    int WorkedOutDays = 0;
    int CanNudge = 0; // 1: may be nudged now
    int ChallengeState = 0; // the member's own ChallengeStates code
};

// One row of the challenge list; the two flags mark the list screen's own nudge-all and accept-all rows.
struct ChallengeItem {
    bool NudgeItem = false;
    bool PendingItem = false;
    int ChallengeState = 0; // ChallengeStates code
    int ChallengeId = 0;
    std::string ChallengeName;
    std::string ChallengeStatusReadable;
    std::string Notes;
    int PositionMarker = 0; // where today lies on the scale 0 to MaxPoints
    std::string StartDate;  // texts as the back end sends them
    std::string EndDate;
    int Minutes = 0; // per day
    int Days = 0;    // per week
    int Weeks = 0;
    bool IsOwner = false;
    std::vector<ChallengeMember> Members; // a group row's highest progress first
    std::vector<int> AllWinners;          // user ids
    int MaxPoints = 0;
    int TotalDays = 0;
    int DaysLeft = 0;
    int DaysDiff = 0;
    std::string ResendUrl; // the invitation link
    bool GroupChallenge = false;

    // The row's height in the challenge list, from its data alone (no cell is made for it).
    float Height() const {
        if (NudgeItem || PendingItem) return 40.0f;
        const ChallengeMember* user = nullptr;
        const ChallengeMember* opponent = nullptr; // the first member who is not the user
        bool otherMayBeNudged = false;
        for (const ChallengeMember& member : Members) {
            if (member.IsCurrentMember) {
                user = &member;
                continue;
            }
            if (!opponent) opponent = &member;
            if (member.CanNudge == 1) otherMayBeNudged = true;
        }
        if (GroupChallenge) {
            if (ChallengeState == 0) return !IsOwner && user && user->ChallengeState == 1 ? 115.0f : 160.0f;
            return otherMayBeNudged ? 254.0f : 207.0f;
        }
        switch (ChallengeState) {
        case 0: // pending
        case 1: // accepted
            return 160.0f;
        case 2: // active
            if (!opponent || opponent->CanNudge == 0) return 207.0f;
            return opponent->CanNudge == 1 ? 254.0f : 100.0f;
        case 3: // completed
            return 207.0f;
        default:
            return 100.0f;
        }
    }
};
