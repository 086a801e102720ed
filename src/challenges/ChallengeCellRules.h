#pragma once
#include "challenges/model/ChallengeItem.h"

#include <string>
#include <vector>

// What the challenge cells show, worked out from the row alone so that the cells only copy it onto
// their scene elements. The user is the member marked as the current one.
class ChallengeCellRules {
public:
    static constexpr const char* InvitedUserName = "Invited User";

    // Where today and the members lie on the row's bar, as fractions of the bar's width.
    struct Markers {
        float Today = 0.0f;
        bool TodayShown = true; // a finished row whose today reached the end drops the markers
        float User = 0.0f;
        float Opponent = 0.0f;
    };

    // The one-to-one cell.
    struct Single {
        bool AcceptButton = false, RejectButton = false, CancelButton = false;
        bool InviteButton = false, ResendButton = false, DetailsButton = false;
        bool WaitingLabelObject = false;
        bool BadgeSent = false, BadgeNew = false, BadgeOk = false;
        bool UserDataObject = false, OpponentDataObject = false;
        bool WinnerImage = false, WinnerName = false;
        bool NudgeButton = false;
        float BoxBottom = 0.0f;
        std::string ChallengeName, BadgeNewLabel, WaitingText;
        bool HasOpponent = false;
        int OpponentId = 0;
        std::string OpponentName;
        bool SummaryKeepsTemplate = false; // an invitee who has not joined yet leaves the template's text
        std::string SummaryLabel;
        float UserFill = 0.0f, OpponentFill = 0.0f;
        Markers Marks;
        std::string OpponentPictureUrl, UserPictureUrl;
        bool DownloadUserPicture = false; // a running or finished row shows the user's own picture
    };

    // The group cell.
    struct Group {
        bool AcceptButton = false, RejectButton = false, CancelButton = false, ResendButton = false;
        bool UpcomingButton = false;
        bool BadgeSent = false, BadgeNew = false, BadgeOk = false;
        bool User = false, Opponent = false, NudgeButton = false;
        bool NameHelperShown = false; // the name goes into the helper text instead of the title
        bool Winner = false;
        bool MoreAccepted = false;
        int MoreCount = 0;
        bool Odd = false; // the background colour alternates by index
        float BoxBottom = 0.0f;
        std::string ChallengeName, BadgeNewLabel, StartDateText, WaitingText;
        // The members who answered, the user first when there is a user member.
        std::vector<ChallengeMember> Members;
        // The pictures of the first four members who answered, in the order of their icons.
        std::vector<std::string> IconUrls;
        bool MarkersShown = false;
        bool TodayLabel = false; // only a running row labels today
        float UserFill = 0.0f, OpponentFill = 0.0f;
        Markers Marks;
    };

    // The user's member (the last marked one) and the opponent (the last member not marked), or null.
    static const ChallengeMember* UserMember(const ChallengeItem& row);
    static const ChallengeMember* Opponent(const ChallengeItem& row);

    // Progress on the row's scale as a fraction of the bar; an empty scale gives 0.
    static float Fraction(float value, int maxPoints);
    // Clamps the row's today position into its scale (written back into the row) and places the markers.
    static Markers PlaceMarkers(ChallengeItem& row, const ChallengeMember* user, const ChallengeMember* opponent);

    static Single ForSingle(ChallengeItem& row);
    static Group ForGroup(ChallengeItem& row, int index);

    // The members a group row lists: those who answered, the user first when the user answered.
    static std::vector<ChallengeMember> AnsweredMembers(const ChallengeItem& row);
    // "Starts " and the start text with its leading English month name translated; a text that does not
    // begin with one is shown as it stands.
    static std::string GroupStartText(const std::string& startDate);

private:
    static std::string MinutesWord(int minutes);
    static std::string WeeksWord(int weeks);
};
