/*
 * Runs the challenge screen: it opens one of four tabs, fetches that tab's rows page by page and
 * sends the player's answers to the back end. A list tab goes through OpenListTab, Reload and
 * SendPage, and the reply arrives in GetAllResponse, which places the list or asks for another
 * page. The rows live in the shared ChallengeData, which also carries the tab and row to return to
 * after a details popup. Each kind of request has one callback slot on its handler, so the
 * callback is assigned just before the request is sent.
 */
#include "challenges/ChallengeList.h"

#include "backend/AppNotificationsHandler.h"
#include "backend/ChallengeData.h"
#include "backend/ChallengesHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "challenges/ChallengeInfoPopup.h"
#include "challenges/ChallengeListRows.h"
#include "challenges/ChallengesScrollerController.h"
#include "challenges/ReloadController.h"
#include "home/model/HomeState.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/wiring/DiContainer.h"
#include "shell/screens/NavigationBar.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ErrorTypes.h"
#include "shell/screens/ViewParts.h"
#include "shell/model/Strings.h"

#include <optional>

using platform::Localization;

namespace {

// Gives the place name that Co_GetChibi receives when a tab opens; a value without a tab of its
// own gives an empty string.
const char* GuidePlace(ChallengeTabs tab) {
    switch (tab) {
    case ChallengeTabs::New: return "Challenge_New";
    case ChallengeTabs::Pending: return "Challenge_Pending";
    case ChallengeTabs::Active: return "Challenge_Active";
    case ChallengeTabs::Completed: return "Challenge_Completed";
    default: return "";
    }
}

} // namespace

void ChallengeList::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _challengeData = container.Resolve<ChallengeData>();
    _challengesHandler = container.Resolve<ChallengesHandler>();
    // These two are optional and may stay null, so their users test them first. The data and the
    // challenges handler above are required: the paging code uses them without a test.
    _notificationsHandler = container.TryResolve<AppNotificationsHandler>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
    SetUpScroller();
}

// Builds a part only where its reference is still empty, so references assigned earlier are kept.
// The list view and both controllers must be on the list object before SetUpScroller looks them
// up.
void ChallengeList::Awake() {
    ScreenBase::Awake();
    BuildViews();
    if (!_info) {
        platform::GameObject* card = ViewParts::Child(gameObject(), InfoPopupName);
        _info = ChallengeInfoPopup::Build(*card);
        card->SetActive(false);
    }
    if (!_scroller) {
        platform::GameObject* list = ViewParts::Child(gameObject(), ListName);
        if (auto* rect = dynamic_cast<platform::RectTransform*>(list->transform())) rect->SetSizeDelta({640.0f, 480.0f});
        ViewParts::On<platform::RecyclingListView>(list);
        _scroller = ViewParts::On<ChallengesScrollerController>(list);
        ViewParts::On<ReloadController>(list);
    }
    SetUpScroller();
}

// The first member of each group stands for the whole group: once _newTab is set, the other tabs
// and the pending marker are taken as present too. The toggle listeners are outside these checks
// and are renewed on every call.
void ChallengeList::BuildViews() {
    platform::GameObject* screen = gameObject();
    if (!_newTab) {
        platform::GameObject* tabs = ViewParts::Child(screen, TabsName);
        auto* group = ViewParts::On<platform::ToggleGroup>(tabs);
        const auto tab = [tabs, group](const std::string& name, const std::string& key) {
            auto* toggle = ViewParts::Part<platform::Toggle>(tabs, name);
            toggle->SetGroup(group);
            platform::LocalizedLabel::Bind(ViewParts::Part<platform::Text>(toggle->gameObject(), "Label"), key);
            return platform::Ref<platform::Toggle>(toggle);
        };
        _newTab = tab(NewTabName, "ChallengeList/NEW");
        _pendingTab = tab(PendingTabName, "ChallengeList/PENDING");
        _activeTab = tab(ActiveTabName, "ChallengeList/ACTIVE");
        _completedTab = tab(CompletedTabName, "ChallengeList/COMPLETED");
        // The group keeps one tab on; set quietly, the group has nothing to correct when it starts.
        _newTab->SetIsOnWithoutNotify(true);
        // The marker sits inside the Pending tab and stays hidden until Update or OnGetTotalUnread
        // sees a count above 0.
        platform::GameObject* marker = ViewParts::Child(_pendingTab->gameObject(), PendingMarkerName);
        _pendingContainer = marker;
        _pendingLabel = ViewParts::Part<platform::Text>(marker, "Count");
        _pendingBorder = ViewParts::Child(marker, "Border");
        marker->SetActive(false);
    }
    if (!_newContainer) {
        _newContainer = ViewParts::Child(screen, NewContainerName);
        const auto button = [this](const std::string& name, const std::string& key) {
            auto* made = ViewBuilder::BouncyButton(name, _newContainer.Get());
            platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(made), key);
            return platform::Ref<platform::Button>(made);
        };
        _challengeFriendButton = button(FriendButtonName, "ChallengeList/ChallengeFriend");
        _challengeRuviButton = button(RuviButtonName, "ChallengeList/ChallengeCoach");
        _challengeGroupButton = button(GroupButtonName, "ChallengeList/GroupChallenge");
        _newContainer->SetActive(false);
    }
    if (!_emptyPendingObject) {
        const auto empty = [screen](const std::string& name, const std::string& key) {
            platform::GameObject* made = ViewParts::Child(screen, name);
            platform::LocalizedLabel::Bind(ViewParts::Part<platform::Text>(made, "Label"), key);
            made->SetActive(false);
            return platform::Ref<platform::GameObject>(made);
        };
        _emptyPendingObject = empty(EmptyPendingName, "ChallengeList/NoPending");
        _emptyActiveObject = empty(EmptyActiveName, "ChallengeList/NoActive");
        _emptyCompletedObject = empty(EmptyCompletedName, "ChallengeList/NoCompleted");
    }
    platform::Ref<ChallengeList> self(this);
    const auto listen = [self](platform::Toggle* toggle, void (ChallengeList::*handler)(bool)) {
        // Clearing first keeps one listener per toggle if this method runs again; a second one
        // would load the tab twice for each change.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([self, handler](bool on) {
            if (self) (self.Get()->*handler)(on);
        });
    };
    listen(_newTab.Get(), &ChallengeList::NewTabChanged);
    listen(_pendingTab.Get(), &ChallengeList::PendingTabChanged);
    listen(_activeTab.Get(), &ChallengeList::ActiveTabChanged);
    listen(_completedTab.Get(), &ChallengeList::CompletedTabChanged);
}

// Pairs with OnDisable, which removes these listeners. Without that, each time the screen is
// enabled would add another, and one click would run its handler repeatedly.
void ChallengeList::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<ChallengeList> self(this);
    const auto connect = [self](platform::Button* button, void (ChallengeList::*handler)()) {
        if (button) button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    connect(_challengeFriendButton.Get(), &ChallengeList::OnChallengeFriendClicked);
    connect(_challengeRuviButton.Get(), &ChallengeList::OnChallengeRuviClicked);
    connect(_challengeGroupButton.Get(), &ChallengeList::OnGroupChallengeClicked);
}

void ChallengeList::OnDisable() {
    ScreenBase::OnDisable();
    for (auto* button : {_challengeFriendButton.Get(), _challengeRuviButton.Get(), _challengeGroupButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

// Looks the bar up by name and keeps it. While none is found the result is null and the next call
// searches again, so callers must test it.
NavigationBar* ChallengeList::TabBar() {
    if (!_navigationBar)
        if (auto* bar = platform::GameObject::Find(NavigationBar::Name)) _navigationBar = bar->GetComponent<NavigationBar>();
    return _navigationBar.Get();
}

// Reads the pending count from the navigation bar every frame. A count of 3 shows the marker with
// "3"; at 0 the marker is hidden and the rest is skipped. The border is on only while Pending is
// the open tab.
void ChallengeList::Update() {
    ScreenBase::Update();
    auto* marker = _pendingContainer.Get();
    auto* bar = marker ? TabBar() : nullptr;
    if (!bar) return;
    const bool pending = bar->PendingCount > 0;
    marker->SetActive(pending);
    if (!pending) return;
    if (auto* border = _pendingBorder.Get()) border->SetActive(_currentTab == ChallengeTabs::Pending);
    if (auto* label = _pendingLabel.Get()) label->SetText(std::to_string(bar->PendingCount));
}

void ChallengeList::HideEmptyStates() {
    for (auto* empty : {_emptyPendingObject.Get(), _emptyActiveObject.Get(), _emptyCompletedObject.Get()})
        if (empty) empty->SetActive(false);
}

// Shows at most one empty text, chosen by the open tab, and none while any row is held. The New
// tab has no such text, so the pointer stays null there.
void ChallengeList::ShowEmptyState() {
    HideEmptyStates();
    if (!_challengeData->ChallengesList.empty()) return;
    platform::GameObject* empty = nullptr;
    switch (_currentTab) {
    case ChallengeTabs::Pending: empty = _emptyPendingObject.Get(); break;
    case ChallengeTabs::Active: empty = _emptyActiveObject.Get(); break;
    case ChallengeTabs::Completed: empty = _emptyCompletedObject.Get(); break;
    default: break;
    }
    if (empty) empty->SetActive(true);
}

void ChallengeList::OpenTabToggle(platform::Toggle* toggle) {
    // The toggle shows its tab; its handler runs even when it was on already.
    if (toggle) toggle->SetIsOnWithoutNotify(true);
}

// Called from both Construct and Awake, because it needs the data from one and the list from the
// other. Whichever runs first finds something missing and returns; the second call does the work.
void ChallengeList::SetUpScroller() {
    auto* scroller = _scroller.Get();
    if (!scroller || !_challengeData) return;
    auto* view = scroller->GetComponent<platform::RecyclingListView>();
    scroller->SetUp(_challengeData, _profileData, view, this);
    if (auto* reload = scroller->GetComponent<ReloadController>(); reload && view) reload->SetUp(*view, *scroller);
}

int ChallengeList::RememberedRow() const {
    auto* scroller = _scroller.Get();
    return scroller ? scroller->PreviousLastIndex() : 0;
}

void ChallengeList::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (_analytics) _analytics->LogEvent("challenges_list_screen");
    // Hidden by hand because only NewTabChanged touches this container otherwise, and the quiet
    // toggle change below raises no event that would hide it when a list tab opens.
    if (auto* container = _newContainer.Get()) container->SetActive(false);
    // Resetting to None makes the tab count as newly opened. NewTabChanged and CompletedTabChanged
    // ignore a tab that is already current, so without this a return to the same tab would not
    // refresh it.
    _currentTab = ChallengeTabs::None;
    switch (_challengeData->RedirectionTab) {
    case ChallengeTabs::None:
    case ChallengeTabs::New:
        // Setting the toggle quietly raises no event, so the handlers are called directly. In the
        // list tabs the false call just requests the unread count, and the true call opens the
        // tab.
        OpenTabToggle(_newTab.Get());
        NewTabChanged(false);
        NewTabChanged(true);
        break;
    case ChallengeTabs::Pending:
        OpenTabToggle(_pendingTab.Get());
        PendingTabChanged(false);
        PendingTabChanged(true);
        break;
    case ChallengeTabs::Active:
        OpenTabToggle(_activeTab.Get());
        ActiveTabChanged(false);
        ActiveTabChanged(true);
        break;
    case ChallengeTabs::Completed:
        OpenTabToggle(_completedTab.Get());
        CompletedTabChanged(false);
        CompletedTabChanged(true);
        break;
    default: break; // no other opener names a tab the list has
    }
    if (auto* bar = TabBar()) bar->UpdateNotificationsBadge();
}

// Does nothing without a notifications handler. The callback is in place before the request, so
// even an immediate reply is received.
void ChallengeList::UnreadCount() {
    if (!_notificationsHandler) return;
    platform::Ref<ChallengeList> self(this);
    _notificationsHandler->OnGetTotalUnread = [self](bool success, int total, int pending) {
        if (self) self->OnGetTotalUnread(success, total, pending);
    };
    _notificationsHandler->GetTotalUnread();
}

// Uses only the pending count. A count above 0 turns the marker on at once; turning it off is left
// to Update, which follows the bar's own count.
void ChallengeList::OnGetTotalUnread(bool, int, int pending) {
    _pendingCount = pending;
    if (auto* bar = TabBar()) bar->UpdateNotificationsBadge();
    if (auto* marker = _pendingContainer.Get(); marker && pending > 0) marker->SetActive(true);
    if (auto* label = _pendingLabel.Get()) label->SetText(std::to_string(pending));
}

// The New tab shows buttons instead of rows, so nothing is fetched. Turning it off hides the
// buttons, and turning it on clears the held rows so that none from another tab remain. A repeated
// event while it is open only asks for the unread count.
void ChallengeList::NewTabChanged(bool isActive) {
    UnreadCount();
    if (_currentTab == ChallengeTabs::New && isActive) return;
    if (auto* container = _newContainer.Get()) container->SetActive(isActive);
    if (!isActive) return;
    HideEmptyStates();
    if (auto* scroller = _scroller.Get(); scroller && _currentTab != ChallengeTabs::New) scroller->ForgetPosition();
    _currentTab = ChallengeTabs::New;
    ClearList();
    if (HomeState::ChibiForcedPlayed) StartCoroutine(Co_GetChibi(GuidePlace(_currentTab)));
}

void ChallengeList::PendingTabChanged(bool isActive) {
    UnreadCount();
    if (isActive) OpenListTab(ChallengeTabs::Pending, ChallengeStates::Pending);
}

void ChallengeList::ActiveTabChanged(bool isActive) {
    UnreadCount();
    if (isActive) OpenListTab(ChallengeTabs::Active, ChallengeStates::Active);
}

void ChallengeList::CompletedTabChanged(bool isActive) {
    UnreadCount();
    // Unlike Pending and Active, which fetch again on a repeated event, an open Completed tab is
    // left as it is.
    if (isActive && _currentTab != ChallengeTabs::Completed) OpenListTab(ChallengeTabs::Completed, ChallengeStates::Completed);
}

void ChallengeList::OpenListTab(ChallengeTabs tab, ChallengeStates state) {
    HideEmptyStates();
    ShowLoading(true);
    // Compared before _currentTab changes: going from Active to Pending forgets the scroll
    // position, while opening Pending again keeps it.
    if (auto* scroller = _scroller.Get(); scroller && _currentTab != tab) scroller->ForgetPosition();
    _currentTab = tab;
    _currentChallenges = state;
    Reload();
    if (HomeState::ChibiForcedPlayed) StartCoroutine(Co_GetChibi(GuidePlace(tab)));
}

// Empties the stored rows and the scroller together, so the view does not go on showing rows the
// data no longer holds.
void ChallengeList::ClearList() {
    _challengeData->ChallengesList.clear();
    if (auto* scroller = _scroller.Get()) scroller->Clear();
    _listPosition = 0;
}

// Starts over from page 0, however many pages AddData had requested.
void ChallengeList::Reload() {
    ClearList();
    _currentPage = 0;
    SendPage();
}

void ChallengeList::SendPage() {
    platform::Ref<ChallengeList> self(this);
    _challengesHandler->OnGetAllResponse = [self](bool success, const std::string& message, int count,
                                                  const std::string& error) {
        if (self) self->GetAllResponse(success, message, count, error);
    };
    // Taken before the request so that GetAllResponse can tell whether the page brought rows: 20
    // before and 20 after means it did not.
    _heldBeforePage = static_cast<int>(_challengeData->ChallengesList.size());
    _challengesHandler->Get(ToCode(_currentChallenges), _currentPage, Take);
}

// Moves to the next page before sending, so after the first page (0) this asks for page 1.
void ChallengeList::AddData() {
    ShowLoading(true);
    ++_currentPage;
    SendPage();
}

// Clamps the index to the rows held now, because a remembered or details row may lie beyond a list
// that has become shorter.
void ChallengeList::Load(int index) {
    _listPosition = ChallengeListRows::ClampToRows(index, static_cast<int>(_challengeData->ChallengesList.size()));
    if (auto* scroller = _scroller.Get()) scroller->Load(_listPosition);
}

void ChallengeList::GetAllResponse(bool success, const std::string& message, int newItemsCount,
                                   const std::string& error) {
    HideLoading();
    ChallengeData& data = *_challengeData;
    if (!success) {
        // Error "116" has a localized text of its own; any other failure shows the back end's
        // message.
        ShowError(error == "116" ? Localization::Get("Common/Error116") : message, ErrorTypes::BackendValidation, false);
        return;
    }
    const int held = static_cast<int>(data.ChallengesList.size());
    // An empty page undoes the step made by AddData: if page 3 brings nothing, the number returns
    // to 2 and the next AddData asks for 3 again. The details row is dropped as well, since no
    // further page is coming to reach it.
    if (newItemsCount == 0 || held == 0) {
        // An empty first page steps back to -1, so the next page asked is the first again.
        --_currentPage;
        data.DetailsIndex = -1;
        Load(RememberedRow());
        ShowEmptyState();
        return;
    }
    // Added after the empty check, so these rows cannot make an empty reply look filled. The rows
    // are counted again below because this call may change their number.
    ChallengeListRows::AddSyntheticRows(data.ChallengesList, _currentTab, data.TotalCount);
    const int rows = static_cast<int>(data.ChallengesList.size());
    // Decides where the list stands after the page. DetailsIndex is the row to return to and -1
    // means none; it is reset after use, so that later pages do not jump back to it.
    switch (ChallengeListRows::AfterPage(data.DetailsIndex, _lastTab, _currentTab, rows)) {
    case ChallengeListRows::Placement::RememberedRow:
        Load(RememberedRow());
        data.DetailsIndex = -1;
        break;
    case ChallengeListRows::Placement::AtDetailsRow:
        Load(data.DetailsIndex);
        data.DetailsIndex = -1;
        break;
    case ChallengeListRows::Placement::NextPage:
        // AddData's reply comes back to this method, so paging repeats until the wanted row is
        // held or a page adds nothing. With 10 rows before and 20 now it asks again; with 20
        // before and 20 now it stops.
        if (held > _heldBeforePage) {
            AddData();
        } else {
            // The back end no longer has that row: show what is held.
            Load(data.DetailsIndex);
            data.DetailsIndex = -1;
        }
        break;
    }
    ShowEmptyState();
}

// Takes localization keys, not finished texts. Without a card nothing is shown and onClose never
// runs. The close callback is replaced on every call, so passing nullptr also removes the one left
// by an earlier card.
void ChallengeList::ShowCard(const std::string& textKey, const std::string& headerKey, bool stars,
                             std::function<void()> onClose) {
    auto* card = _info.Get();
    if (!card) return;
    card->Init(Localization::Get(textKey), Localization::Get(headerKey), stars);
    card->CloseCallback = std::move(onClose);
    card->gameObject()->SetActive(true);
    card->StartAnimation();
}

// Shared by accepting and rejecting, single or group. The stars flag also means accepted, so it
// picks the header as well. The reply comes after this method returns, hence the closure holds its
// own copies of the keys.
void ChallengeList::RespondThenCard(int challengeId, int status, bool group, const std::string& textKey, bool stars) {
    ShowLoading(true);
    platform::Ref<ChallengeList> self(this);
    const std::string headerKey =
        stars ? "ChallengeList/ChallengeAcceptedHeader" : "ChallengeList/ChallengeRejectedHeader";
    // Only an accepted group invitation delays the reload until its card is closed; the other
    // answers reload at once behind the card.
    const bool reloadOnClose = group && stars;
    _challengesHandler->OnRespond = [self, textKey, headerKey, stars, reloadOnClose](bool success,
                                                                                     const std::string& message) {
        if (!self) return;
        self->HideLoading();
        if (!success) {
            self->ShowError(message, ErrorTypes::BackendValidation, false);
            // A refused answer reloads too, so the rows again match what the back end holds.
            self->Reload();
            return;
        }
        if (reloadOnClose) {
            self->ShowCard(textKey, headerKey, stars, [self] {
                if (self) self->Reload();
            });
            return;
        }
        self->ShowCard(textKey, headerKey, stars, nullptr);
        self->Reload();
    };
    _challengesHandler->Respond(challengeId, status, group);
}

void ChallengeList::Accept(int challengeId) {
    RespondThenCard(challengeId, ToCode(ChallengeStates::Accepted), false, "ChallengeList/ChallengeAccepted", true);
}

void ChallengeList::AcceptGroup(int challengeId) {
    RespondThenCard(challengeId, ToCode(ChallengeStates::Accepted), true, "ChallengeList/ChallengeGroupAccepted", true);
}

void ChallengeList::Reject(int challengeId) {
    RespondThenCard(challengeId, ToCode(ChallengeStates::Rejected), false, "ChallengeList/ChallengeRejected", false);
}

// Shows the same text as a rejected single challenge; only the group flag sent to the back end
// differs.
void ChallengeList::RejectGroup(int challengeId) {
    RespondThenCard(challengeId, ToCode(ChallengeStates::Rejected), true, "ChallengeList/ChallengeRejected", false);
}

void ChallengeList::AcceptAll() {
    // Accepting every invitation starts them: the back end takes state 2 here, not 1.
    RespondAll(ToCode(ChallengeStates::Active));
}

void ChallengeList::RejectAll() { RespondAll(ToCode(ChallengeStates::Rejected)); }

// Sends no challenge id, which makes the answer cover all invitations. The result is not
// inspected: the reload shows what the back end now holds, and GetAllResponse hides the loading
// state started here.
void ChallengeList::RespondAll(int status) {
    ShowLoading(true);
    platform::Ref<ChallengeList> self(this);
    _challengesHandler->OnRespond = [self](bool, const std::string&) {
        if (self) self->Reload();
    };
    _challengesHandler->Respond(std::nullopt, status, false);
}

// Reloads whether or not the cancel succeeded, so the row disappears only if the back end no
// longer returns it.
void ChallengeList::Cancel(int challengeId) {
    ShowLoading(true);
    platform::Ref<ChallengeList> self(this);
    _challengesHandler->OnDelete = [self](bool, const std::string&) {
        if (self) self->Reload();
    };
    _challengesHandler->Cancel(challengeId);
}

// Does not reload, so it has to hide the loading state itself. A failure ends without a card.
void ChallengeList::Resend(int userId, int challengeId) {
    ShowLoading(true);
    platform::Ref<ChallengeList> self(this);
    _challengesHandler->OnResendChallengeReceived = [self](bool success, const std::string&) {
        if (!self) return;
        self->HideLoading();
        if (success)
            self->ShowCard("ChallengeList/ChallengeResent", "ChallengeList/ChallengeAcceptedHeader", false, nullptr);
    };
    _challengesHandler->ResendNotification(userId, challengeId);
}

// Capturing this directly is enough here, because NudgeThenReload runs the closure before it
// returns and only after checking the notifications handler.
void ChallengeList::SendNudge(int opponentId, int challengeId) {
    NudgeThenReload([this, opponentId, challengeId] { _notificationsHandler->Nudge(opponentId, challengeId); });
}

void ChallengeList::SendNudge() {
    NudgeThenReload([this] { _notificationsHandler->NudgeAll(); });
}

// Returns before ShowLoading when there is no handler, since no reply would come to end the
// loading state.
void ChallengeList::NudgeThenReload(const std::function<void()>& send) {
    if (!_notificationsHandler) return;
    ShowLoading(true);
    platform::Ref<ChallengeList> self(this);
    _notificationsHandler->OnNudgeSent = [self](bool, const std::string&) {
        if (!self) return;
        // SendPage asks for _currentChallenges, not for the open tab, so this makes the reload
        // fetch active challenges.
        self->_currentChallenges = ChallengeStates::Active;
        self->Reload();
    };
    send();
}

// Joins the localized invitation and the link with a space. The single flag selects both the text
// and the popup's mode; the challenge name is not used.
void ChallengeList::Invite(const std::string& shareLink, const std::string&, bool single) {
    const std::string message =
        Localization::Get(single ? "GroupChallengePopup/InviteSingleMsg" : "GroupChallengePopup/InviteMsg") + " " +
        shareLink;
    ShowPopup(ScreenName::GroupChallengePopup, nullptr, nullptr, single ? "single" : "group", message);
}

// Saves the way back before the popup opens. For row 7 of Active, Show later reopens Active from
// RedirectionTab, and GetAllResponse hands 7 and _lastTab to AfterPage. The group popup receives
// the index and then the id, the single one just the id.
void ChallengeList::Details(int challengeId, bool group, int index) {
    _challengeData->DetailsIndex = index;
    _lastTab = _currentTab;
    _challengeData->RedirectionTab = _currentTab;
    if (group)
        ShowPopup(ScreenName::GroupChallengeDetails, nullptr, nullptr, std::to_string(index), std::to_string(challengeId));
    else
        ShowPopup(ScreenName::ChallengeDetails, nullptr, nullptr, std::to_string(challengeId));
}

// Clears the opponent left from an earlier choice before opening creation, so the new challenge
// does not start with the previous friend's name or photo.
void ChallengeList::OnChallengeFriendClicked() {
    _challengeData->IsRematch = false;
    _challengeData->SelectedEmailOrPhone = "unknown";
    _challengeData->SelectedFriendName.clear();
    _challengeData->SelectedPhoto.reset();
    GoToScreen(ScreenName::ChallengeCreate, ScreenName::ChallengeList);
    if (_analytics) _analytics->LogEvent("button_click_challenge_friend");
}

void ChallengeList::OnChallengeRuviClicked() {
    if (_analytics) _analytics->LogEvent("button_click_challenge_ruvi");
    _challengeData->SelectedEmailOrPhone = Strings::RuviEmail();
    _challengeData->IsRematch = false;
    // No screen of its own: creation shows the coach for this opponent.
    GoToScreen(ScreenName::ChallengeCreate, ScreenName::ChallengeList);
}

// Leaves the opponent fields in ChallengeData alone, unlike the two handlers above, and names no
// screen to come from.
void ChallengeList::OnGroupChallengeClicked() {
    if (_analytics) _analytics->LogEvent("button_click_challenge_group");
    GoToScreen(ScreenName::GroupChallengeCreate);
}
