/*
 * Works out what a challenge cell displays from a row's state, owner and members, without touching
 * the scene. ForSingle and ForGroup each find the user's member, derive the button and badge flags
 * from the state, build the texts and finish with the bar positions. Both take the row by
 * non-const reference because PlaceMarkers writes the clamped today position back into it. The
 * member pointers used on the way point into the row's member list or the cell's copy of it, so
 * those lists must not change while the pointers are in use.
 */
#include "challenges/ChallengeCellRules.h"

#include "challenges/model/ChallengeStates.h"
#include "platform/locale/Localization.h"

#include <algorithm>
#include <array>

using platform::Localization;

namespace {

// The row and its members store their states as plain numbers, so the enum values are converted
// once here for the comparisons below.
constexpr int Pending = ToCode(ChallengeStates::Pending);
constexpr int Accepted = ToCode(ChallengeStates::Accepted);
constexpr int Active = ToCode(ChallengeStates::Active);
constexpr int Completed = ToCode(ChallengeStates::Completed);

bool RunningOrOver(int state) { return state == Active || state == Completed; }

// A row has winners only once it is completed; before that the winner list is not consulted. A row
// without a user member has no winner to show.
bool IsWinner(const ChallengeItem& row, const ChallengeMember* user) {
    return row.ChallengeState == Completed && user &&
           std::find(row.AllWinners.begin(), row.AllWinners.end(), user->Id) != row.AllWinners.end();
}

std::string NewBadge() { return Localization::Get("Common/New") + "!"; }

} // namespace

// The result points into row.Members and is valid only until that list changes. It is null when no
// member is marked.
const ChallengeMember* ChallengeCellRules::UserMember(const ChallengeItem& row) {
    const ChallengeMember* user = nullptr;
    for (const ChallengeMember& member : row.Members)
        if (member.IsCurrentMember) user = &member;
    return user;
}

const ChallengeMember* ChallengeCellRules::Opponent(const ChallengeItem& row) {
    const ChallengeMember* opponent = nullptr;
    for (const ChallengeMember& member : row.Members)
        if (!member.IsCurrentMember) opponent = &member;
    return opponent;
}

// The scale is tested first to avoid dividing by zero. The result has no upper limit: 30 of 120
// gives 0.25, but 150 of 120 gives 1.25.
float ChallengeCellRules::Fraction(float value, int maxPoints) {
    if (maxPoints <= 0) return 0.0f;
    return value / static_cast<float>(maxPoints);
}

ChallengeCellRules::Markers ChallengeCellRules::PlaceMarkers(ChallengeItem& row, const ChallengeMember* user,
                                                             const ChallengeMember* opponent) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow, when MaxPoints is negative. With a scale of 100, a position of 130 becomes 100
    // and -5 becomes 0.
    row.PositionMarker = std::clamp(row.PositionMarker, 0, std::max(row.MaxPoints, 0));
    Markers marks;
    marks.Today = Fraction(static_cast<float>(row.PositionMarker), row.MaxPoints);
    // On a completed row with a scale of 100, position 98 still shows today and 99 hides it. A row
    // in another state shows it even at the end.
    marks.TodayShown = !(row.ChallengeState == Completed && marks.Today >= 0.99f);
    if (user) marks.User = Fraction(user->Progress, row.MaxPoints);
    if (opponent) marks.Opponent = Fraction(opponent->Progress, row.MaxPoints);
    return marks;
}

// Counts below 2 take the singular, so 0 is worded like 1.
std::string ChallengeCellRules::MinutesWord(int minutes) {
    return Localization::Get(minutes < 2 ? "Common/Min" : "Common/Mins");
}

std::string ChallengeCellRules::WeeksWord(int weeks) {
    return Localization::Get(weeks < 2 ? "Common/Week" : "Common/Weeks");
}

ChallengeCellRules::Single ChallengeCellRules::ForSingle(ChallengeItem& row) {
    Single cell;
    const int state = row.ChallengeState;
    const bool pending = state == Pending;
    const ChallengeMember* user = UserMember(row);
    const ChallengeMember* opponent = Opponent(row);
    // An invited person without an account name is recognised by this placeholder name alone. It
    // decides below between the invite and resend buttons and whether the summary text is
    // replaced.
    const bool invitedOnly = opponent && opponent->Name == InvitedUserName;

    cell.ChallengeName = row.ChallengeName;
    cell.BoxBottom = pending ? -10.0f : 0.0f;
    cell.AcceptButton = cell.RejectButton = pending && !row.IsOwner;
    cell.CancelButton = pending && row.IsOwner;
    // An owned pending row without any opponent member is an open link: it offers the invitation again.
    cell.InviteButton = pending && row.IsOwner && (!opponent || invitedOnly);
    cell.ResendButton = pending && row.IsOwner && opponent && !invitedOnly;
    // This compares the codes by order, so it also covers states whose code is higher than Active;
    // the same test is used for the user's picture below.
    cell.DetailsButton = state >= Active;
    cell.WaitingLabelObject = pending;
    cell.BadgeSent = pending && row.IsOwner;
    cell.BadgeNew = pending && !row.IsOwner;
    cell.BadgeOk = state == Accepted;
    cell.UserDataObject = cell.OpponentDataObject = RunningOrOver(state);
    cell.WinnerImage = IsWinner(row, user) && !row.AllWinners.empty();
    cell.WinnerName = state == Completed;
    cell.NudgeButton = opponent && opponent->CanNudge == 1 && state == Active;

    cell.BadgeNewLabel = NewBadge();
    // The day number counts from 1: with 30 days in total and 30 left it is 1, and with 29 left it
    // is 2. The subtraction is done in 64 bits so that extreme values do not overflow an int.
    cell.WaitingText = Localization::Format(
        "{0} {1}   <size=16>|</size>   {2} {3}   <size=16>|</size>   {4} {5}",
        {Localization::Get("Common/Day"), std::to_string(static_cast<long long>(row.TotalDays) - row.DaysLeft + 1), std::to_string(row.Minutes),
         MinutesWord(row.Minutes), std::to_string(row.Weeks), WeeksWord(row.Weeks)});

    if (opponent) {
        cell.HasOpponent = true;
        cell.OpponentId = opponent->Id;
        cell.OpponentName = opponent->Name;
        // For an invitee SummaryLabel stays empty, so the cell has to test this flag before
        // copying the label.
        cell.SummaryKeepsTemplate = invitedOnly;
        if (!invitedOnly) cell.SummaryLabel = opponent->Name;
        cell.OpponentFill = Fraction(opponent->Progress, row.MaxPoints);
        cell.OpponentPictureUrl = opponent->ProfilePicUrl;
    } else {
        cell.SummaryLabel = Localization::Get("ChallengeItemView/WaitingOpponent");
    }
    if (user) {
        cell.UserFill = Fraction(user->Progress, row.MaxPoints);
        cell.UserPictureUrl = user->ProfilePicUrl;
    }
    cell.Marks = PlaceMarkers(row, user, opponent);
    cell.DownloadUserPicture = state >= Active && user;
    return cell;
}

std::vector<ChallengeMember> ChallengeCellRules::AnsweredMembers(const ChallengeItem& row) {
    std::vector<ChallengeMember> members;
    const ChallengeMember* user = UserMember(row);
    // The user is recognised by address, not by id, and is left out here so that the insertion
    // below can put them first without listing them twice. The others keep their order from the
    // row.
    for (const ChallengeMember& member : row.Members)
        if (&member != user && member.ChallengeState != Pending) members.push_back(member);
    if (user && user->ChallengeState != Pending) members.insert(members.begin(), *user);
    return members;
}

std::string ChallengeCellRules::GroupStartText(const std::string& startDate) {
    static const std::array<const char*, 12> months = {"January", "February", "March",     "April",   "May",      "June",
                                                       "July",    "August",   "September", "October", "November", "December"};
    // For "March 5, 2024" the head is "March 5" and the month "March", so the text becomes the
    // translation of Month/Month3 followed by " 5, 2024". Without a comma or a space, find returns
    // npos and substr keeps the whole text.
    const std::string head = startDate.substr(0, startDate.find(','));
    const std::string month = head.substr(0, head.find(' '));
    std::string shown = startDate;
    for (std::size_t i = 0; i < months.size(); ++i) {
        if (month == months[i]) {
            shown = Localization::Get("Month/Month" + std::to_string(i + 1)) + startDate.substr(month.size());
            break;
        }
    }
    return Localization::Get("GroupChallengeItem/Starts") + " " + shown;
}

ChallengeCellRules::Group ChallengeCellRules::ForGroup(ChallengeItem& row, int index) {
    Group cell;
    const int state = row.ChallengeState;
    const bool pending = state == Pending;
    const ChallengeMember* user = UserMember(row);

    cell.Odd = index % 2 != 0;
    cell.BoxBottom = pending ? -10.0f : 0.0f;
    cell.Members = AnsweredMembers(row);
    cell.MoreAccepted = cell.Members.size() > 4;
    // Five answered members give MoreAccepted and a count of 2. With three or fewer the count is
    // zero or negative, so it means something only together with MoreAccepted.
    cell.MoreCount = static_cast<int>(cell.Members.size()) - 3;
    // This runs before an unanswered user is added to the list, so that user gets no icon. The
    // winner mark is set only when the user is among these first four.
    for (std::size_t i = 0; i < cell.Members.size() && i < 4; ++i) {
        cell.IconUrls.push_back(cell.Members[i].ProfilePicUrl);
        if (cell.Members[i].IsCurrentMember && IsWinner(row, user)) cell.Winner = true;
    }
    // A user who has not answered still heads the list, so that its first entry is always the user.
    if (user && user->ChallengeState == Pending) cell.Members.insert(cell.Members.begin(), *user);

    cell.ChallengeName = row.ChallengeName;
    const bool userAccepted = user && user->ChallengeState == Accepted;
    // In a group the row can stay pending after the user has accepted, so the user's own state is
    // checked as well as the row's.
    cell.AcceptButton = cell.RejectButton = pending && !row.IsOwner && !userAccepted;
    cell.CancelButton = cell.ResendButton = pending && row.IsOwner;
    cell.BadgeSent = pending && row.IsOwner;
    cell.BadgeNew = pending && !row.IsOwner;
    cell.BadgeOk = state == Accepted;
    cell.User = RunningOrOver(state);
    // The size includes a user who has not answered, since they were added above.
    cell.Opponent = RunningOrOver(state) && cell.Members.size() > 1;
    if (cell.Members.size() > 1 && state == Active) {
        for (const ChallengeMember& member : cell.Members)
            if (!member.IsCurrentMember && member.CanNudge == 1) cell.NudgeButton = true;
    }
    cell.NameHelperShown = pending;

    cell.BadgeNewLabel = NewBadge();
    if (pending) {
        cell.StartDateText = GroupStartText(row.StartDate);
        cell.WaitingText = Localization::Format(
            "{0} {1} {2}   <size=16>|</size>   {3} {4}",
            {std::to_string(row.Minutes), MinutesWord(row.Minutes), Localization::Get("Common/Daily"),
             std::to_string(row.Weeks), WeeksWord(row.Weeks)});
    }
    if (RunningOrOver(state)) {
        cell.MarkersShown = true;
        // These pointers are taken after the last insertion into Members, which could have moved
        // its elements. If the first entry is not the user, first stays null and the user's marker
        // and fill remain 0.
        const ChallengeMember* first = !cell.Members.empty() && cell.Members[0].IsCurrentMember ? &cell.Members[0] : nullptr;
        const ChallengeMember* second = cell.Members.size() > 1 ? &cell.Members[1] : nullptr;
        cell.Marks = PlaceMarkers(row, first, second);
        cell.TodayLabel = state == Active;
        cell.UserFill = cell.Marks.User;
        cell.OpponentFill = cell.Marks.Opponent;
    }
    return cell;
}
