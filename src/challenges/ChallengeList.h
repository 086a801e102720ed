#pragma once
#include "challenges/model/ChallengeStates.h"
#include "challenges/model/ChallengeTabs.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Button;
class GameObject;
class Text;
class Toggle;
} // namespace platform
class AppNotificationsHandler;
class NavigationBar;
class ChallengeInfoPopup;
class ChallengesScrollerController;
class ChallengesHandler;
class IAnalyticsEvents;
struct ChallengeData;

// The home of the challenges: four tabs (New holds the create buttons), rows fetched page by page into
// the shared challenge record, the list's own accept-all and nudge-all rows, and the row actions with
// their outcome card.
class ChallengeList : public ScreenBase {
public:
    inline static const std::string InfoPopupName = "ChallengeInfoPopup";
    inline static const std::string ListName = "List";
    inline static const std::string TabsName = "Tabs";
    inline static const std::string NewTabName = "NewTab";
    inline static const std::string PendingTabName = "PendingTab";
    inline static const std::string ActiveTabName = "ActiveTab";
    inline static const std::string CompletedTabName = "CompletedTab";
    inline static const std::string NewContainerName = "NewContainer";
    inline static const std::string FriendButtonName = "ChallengeFriend";
    inline static const std::string RuviButtonName = "ChallengeRuvi";
    inline static const std::string GroupButtonName = "ChallengeGroup";
    inline static const std::string EmptyPendingName = "EmptyPending";
    inline static const std::string EmptyActiveName = "EmptyActive";
    inline static const std::string EmptyCompletedName = "EmptyCompleted";
    inline static const std::string PendingMarkerName = "PendingMarker";
    static constexpr int Take = 10;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    void NewTabChanged(bool isActive);
    void PendingTabChanged(bool isActive);
    void ActiveTabChanged(bool isActive);
    void CompletedTabChanged(bool isActive);

    void GetAllResponse(bool success, const std::string& message, int newItemsCount, const std::string& error);
    void AddData();

    void Accept(int challengeId);
    void AcceptGroup(int challengeId);
    void Reject(int challengeId);
    void RejectGroup(int challengeId);
    void Cancel(int challengeId);
    void Invite(const std::string& shareLink, const std::string& challengeName, bool single);
    void Resend(int userId, int challengeId);
    void Details(int challengeId, bool group, int index);
    void SendNudge(int opponentId, int challengeId);
    void SendNudge();
    void AcceptAll();
    void RejectAll();

    void OnChallengeFriendClicked();
    void OnChallengeRuviClicked();
    void OnGroupChallengeClicked();
    void OnGetTotalUnread(bool success, int total, int pending);

    ChallengeTabs CurrentTab() const { return _currentTab; }
    int CurrentPage() const { return _currentPage; }
    // The row the list jumps to after its next load.
    int ListPosition() const { return _listPosition; }
    int PendingCount() const { return _pendingCount; }

    platform::Ref<ChallengeInfoPopup> _info;
    platform::Ref<platform::Toggle> _newTab, _pendingTab, _activeTab, _completedTab;
    platform::Ref<platform::GameObject> _newContainer;
    platform::Ref<platform::Button> _challengeFriendButton, _challengeRuviButton, _challengeGroupButton;
    platform::Ref<platform::GameObject> _emptyPendingObject, _emptyActiveObject, _emptyCompletedObject;
    platform::Ref<platform::GameObject> _pendingContainer, _pendingBorder;
    platform::Ref<platform::Text> _pendingLabel;
    platform::Ref<NavigationBar> _navigationBar;
    platform::Ref<ChallengesScrollerController> _scroller;

private:
    void OpenListTab(ChallengeTabs tab, ChallengeStates state);
    void Reload();
    void SendPage();
    void ClearList();
    void Load(int index);
    void ShowCard(const std::string& textKey, const std::string& headerKey, bool stars, std::function<void()> onClose);
    // The respond answers: a card only after a success; a refusal shows the back end's message; both reload.
    void RespondThenCard(int challengeId, int status, bool group, const std::string& textKey, bool stars);
    void UnreadCount();
    void SetUpScroller();
    void BuildViews();
    void HideEmptyStates();
    // The current tab's empty-state view when no row is held.
    void ShowEmptyState();
    void OpenTabToggle(platform::Toggle* toggle);
    NavigationBar* TabBar();
    int RememberedRow() const;
    void RespondAll(int status);
    // A nudge's answer reloads the Active tab, whatever it says.
    void NudgeThenReload(const std::function<void()>& send);

    std::shared_ptr<ChallengeData> _challengeData;
    std::shared_ptr<ChallengesHandler> _challengesHandler;
    std::shared_ptr<AppNotificationsHandler> _notificationsHandler;
    std::shared_ptr<IAnalyticsEvents> _analytics;

    ChallengeTabs _currentTab = ChallengeTabs::None;
    ChallengeStates _currentChallenges = ChallengeStates::Pending;
    int _currentPage = 0;
    ChallengeTabs _lastTab = ChallengeTabs::None;
    int _listPosition = 0;
    // Rows held when the page on its way was asked for: a page that adds none ends the catch-up.
    int _heldBeforePage = 0;
    int _pendingCount = 0;
};
