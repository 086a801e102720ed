#pragma once
#include "challenges/model/ChallengeItem.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/ListCellView.h"

#include <functional>
#include <string>

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
} // namespace platform

// A one-to-one challenge row: what it shows follows from the row's state, the user's role and the
// opponent; its buttons hand the row back to the list.
class ChallengeItemView : public platform::ListCellView {
public:
    // The row's object is "Challenge" followed by the challenge id; its buttons are named by their
    // role followed by the id ("Accept101").
    static ChallengeItemView* Build(platform::GameObject& container, const ChallengeItem& row);

    void Set(ChallengeItem& item, const std::string& profileFirstName, const std::string& profileLastName, int index);
    void OnEnable() override;
    void OnDisable() override;

    void Accept();
    void Reject();
    void Cancel();
    void Invited();
    void Resend();
    void SendNudgeFn();
    void Details();

    platform::Ref<platform::Text> _challengeName, _challengeStartDate, _summaryLabel, _badgeNewLabel, _opponentName,
        _winnerName, _waitingLabel;
    platform::Ref<platform::Button> AcceptButton, RejectButton, CancelButton, InviteButton, ResendButton, DetailsButton,
        NudgeButton;
    platform::Ref<platform::GameObject> UserDataObject, OpponentDataObject, WaitingLabelObject, _notStartedImage,
        _winnerImage, _badgeSent, _badgeNew, _badgeOk;
    platform::Ref<platform::Image> ProgressImageUser, ProgressImageOpponent;
    platform::Ref<platform::GameObject> PlayerMarkerParent, PlayerMarker, OpponentMarker, _todayLabel,
        OpponentMarkerParent, _userImageMarker, _opponentImageMarker, _box;
    platform::Ref<platform::Image> _userImage, _userImageSmall, _opponentImage;

    std::function<void(int challengeId)> Accepted, Rejected, Canceled;
    std::function<void(int userId, int challengeId)> Nudge, Resent;
    std::function<void(int challengeId, bool group, int index)> ShowDetails;
    std::function<void(const std::string& link, const std::string& challengeName, bool single)> Invite;

    int ChallengeId() const { return _challengeId; }

private:
    void DownloadPictures();

    int _challengeId = 0;
    int _index = 0;
    int _challengeState = 0;
    std::string _shareUrl;
    int _opponentId = 0;
    std::string _currentPlayerProfilePicUrl;
    std::string _opponentProfilePicUrl;
    std::string _profileFirstName;
    std::string _profileLastName;
    platform::CoroutineHandle _opponentPicture;
    platform::CoroutineHandle _userPicture;
};
