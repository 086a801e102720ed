#pragma once
#include "challenges/model/ChallengeItem.h"
#include "challenges/model/ChallengeTabs.h"
#include "challenges/model/ContactItem.h"
#include "platform/media/Picture.h"

#include <memory>
#include <string>
#include <vector>

// State shared by the challenge screens, the home screen, the sign-in screen and the tab bar
// (one shared instance, for the whole process; a logout returns it to its first state).
struct ChallengeData {
    std::vector<ContactItem> UsersList;   // the contact picker's rows
    std::vector<ContactItem> FriendsList; // recent challenge partners, replaced by each friends answer
    // Opponent of the next one-to-one challenge: an e-mail, a phone number, "unknown" for an open
    // invitation, or the coach.
    std::string SelectedEmailOrPhone;
    // Rows of the tab on show: each list answer appends the ids not yet held.
    std::vector<ChallengeItem> ChallengesList;
    int TotalCount = 0; // challenges of the tab on show, as the back end counts them
    int DetailsIndex = 0; // -1: no details open
    std::string SelectedFriendName;
    std::shared_ptr<platform::Picture> SelectedPhoto;
    ChallengeTabs RedirectionTab = ChallengeTabs::None;
    bool IsRematch = false;
    std::string Name; // prefilled after a rematch answer
    std::string Notes;
    int RematchChallengeId = 0; // the group challenge being repeated; 0 for a new one
    // Set by a successful answer to a challenge; the tab bar clears it and refreshes its badges.
    bool ChallengeAcceptedOrRejected = false;
    bool ChallengeFull = false; // never set
};
