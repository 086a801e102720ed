#pragma once
#include "challenges/model/ChallengeItem.h"

#include <string>
#include <utility>
#include <vector>

// Rows for the details tests: a member whose worked-out days equal its points, and a row on a scale
// of 12 points over 28 days from March 28 to April 10.
namespace detailsrows {

inline ChallengeMember Member(int id, bool current, float progress, int state, int canNudge, std::string name) {
    ChallengeMember member;
    member.Id = id;
    member.IsCurrentMember = current;
    member.Progress = progress;
    member.ChallengeState = state;
    member.CanNudge = canNudge;
    member.Name = std::move(name);
    member.WorkedOutDays = static_cast<int>(progress);
    return member;
}

inline ChallengeItem Row(int id, int state, std::vector<ChallengeMember> members, bool group = false) {
    ChallengeItem row;
    row.ChallengeId = id;
    row.ChallengeName = "Spring";
    row.ChallengeState = state;
    row.Members = std::move(members);
    row.MaxPoints = 12;
    row.TotalDays = 28;
    row.PositionMarker = 6;
    row.StartDate = "2026-03-28";
    row.EndDate = "2026-04-10";
    row.GroupChallenge = group;
    return row;
}

} // namespace detailsrows
