#pragma once
#include "challenges/model/ChallengeItem.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/ListCellView.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
} // namespace platform

// A group challenge row: the members who answered (the user first), up to four pictures, the bars of
// the user and the leading other member, and the row's buttons.
class GroupChallengeItemView : public platform::ListCellView {
public:
    static constexpr int Icons = 4;
    inline static const glm::vec4 _oddColor{1.0f, 1.0f, 1.0f, 1.0f};
    inline static const glm::vec4 _evenColor{248.0f / 255.0f, 248.0f / 255.0f, 248.0f / 255.0f, 248.0f / 255.0f};

    // Named as the one-to-one row: "Challenge" and the id, its buttons by role and id.
    static GroupChallengeItemView* Build(platform::GameObject& container, const ChallengeItem& row);

    void Set(ChallengeItem& item, int index);

    void Accept();
    void Reject();
    void Cancel();
    void Resend();
    void SendNudge();
    void Details();

    platform::Ref<platform::Text> _challengeName, _nameHelper, _challengeStartDate, _waitingLabel, _moreLabel,
        _badgeNewLabel;
    platform::Ref<platform::GameObject> _moreAccepted;
    std::vector<platform::Ref<platform::Image>> _icons;
    platform::Ref<platform::Button> _acceptButton, _rejectButton, _cancelButton, _resendButton, _nudgeButton,
        _detailsButton;
    platform::Ref<platform::GameObject> _upcomingButton, _winner, _badgeSent, _badgeNew, _badgeOk, _user, _opponent;
    platform::Ref<platform::Image> _backgroundImage;
    platform::Ref<platform::GameObject> _markersParent;
    platform::Ref<platform::Image> _progressImageUser, _progressImageOpponent;
    platform::Ref<platform::GameObject> _todayLabel, _userMarker, _opponentMarker, _userImageMarker, _opponentImageMarker,
        _box;
    platform::Ref<platform::Image> _userImage, _opponentImage;

    std::function<void(int challengeId)> AcceptedGroup, RejectedGroup, Canceled;
    std::function<void(int userId, int challengeId)> Nudge;
    std::function<void(int challengeId, bool group, int index)> ShowDetails;
    std::function<void(const std::string& link, const std::string& challengeName, bool single)> Invite;

    const std::vector<ChallengeMember>& Members() const { return _membersCopy; }

private:
    std::string _shareUrl;
    int _challengeId = 0;
    int _index = 0;
    std::vector<ChallengeMember> _membersCopy;
};
