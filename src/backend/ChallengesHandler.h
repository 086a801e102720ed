#pragma once
#include "backend/ConnectorBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct ChallengeData;
struct ChallengeItem;

// Single and group challenges: create, list page by page, answer, cancel, recent partners, the
// invitation that came as a link, resend and rematch. Every request is authenticated; none refreshes.
class ChallengesHandler : public ConnectorBase {
public:
    using CreateCallback = std::function<void(bool success, const std::string& linkOrMessage,
                                              const std::string& unused, const std::string& error)>;
    using ResultCallback = std::function<void(bool success, const std::string& message, const std::string& error)>;
    using PageCallback =
        std::function<void(bool success, const std::string& message, int challengesInPage, const std::string& error)>;
    using StatusCallback = std::function<void(bool success, const std::string& message)>;

    // What a confirmed invitation tells the slot (a localisation key).
    static inline const std::string ChallengeAccepted = "ChallengeList/ChallengeAccepted";
    static inline const std::string RematchFriendName = "Rematch!";
    // The same invitation again within this many seconds of game time is answered at once, unsent.
    static constexpr float ConfirmRepeatSeconds = 2.0f;

    void Construct(platform::DiContainer& container);

    // POST "api/challenge/store_single"; success tells the invitation link.
    void Create(const std::string& challengeName, const std::string& note, const std::string& date, int minutes,
                int frequency, int days, int weeks, const std::string& opponent, int immediate);
    // POST "api/challenge/store_group"; success tells the invitation link.
    void CreateGroup(const std::string& challengeName, const std::string& date, int minutes, int weeks, int challengeId);
    // POST "api/challenge/get": one page (from 0) of the challenges in the state, merged into ChallengesList.
    void Get(int status, int page, int count);
    // POST "api/challenge/respond" ("respond_group" for a group); without an id it answers every pending one.
    void Respond(std::optional<int> challengeId, int status, bool group);
    // POST "api/challenge/delete".
    void Cancel(int challengeId);
    // GET "api/challenge/get_friends" into FriendsList.
    void GetFriends();
    // POST "api/challenge/confirm_new_challenge" with the "code" and "user_from" of the link's raw query.
    void ConfirmNewChallenge(const std::string& queryString);
    // POST "api/challenge/resend_push_notification".
    void ResendNotification(int userId, int challengeId);
    // POST "api/challenge/rematch"; success prefills the creation through ChallengeData.
    void Rematch(int challengeId);

    CreateCallback OnCreateChallengeResponse;
    ResultCallback OnCreateGroupChallengeResponse;
    PageCallback OnGetAllResponse;
    StatusCallback OnRespond;
    StatusCallback OnDelete;
    StatusCallback OnFriendsReceived;
    ResultCallback OnConfirmChallengeResponse;
    StatusCallback OnResendChallengeReceived;
    ResultCallback OnRematchReceived;

private:
    void OnCreateAnswer(const Answer& answer);
    void OnCreateGroupAnswer(const Answer& answer);
    void OnGetAnswer(const Answer& answer, int status);
    void OnRespondAnswer(const Answer& answer);
    void OnCancelAnswer(const Answer& answer);
    void OnFriendsAnswer(const Answer& answer);
    void OnConfirmAnswer(const Answer& answer);
    void OnResendAnswer(const Answer& answer);
    void OnRematchAnswer(const Answer& answer);
    // Whether a row read from a page of the status asked belongs on that tab; may mark it pending.
    static bool BelongsOnTab(ChallengeItem& row, int status);

    std::shared_ptr<ChallengeData> _challengeData;
    // Game time of the last confirmation call, and its raw query.
    float lastCalledBefore = 0.0f;
    std::optional<std::string> _lastConfirmQuery;
};
