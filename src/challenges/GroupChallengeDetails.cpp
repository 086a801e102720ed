/*
 * Shows one group challenge with its dates, summary and member rows, and offers a rematch once it
 * is completed. The challenge id arrives as text in the navigation signal; Show finds the matching
 * item in the shared ChallengesList and builds one row per member from a template. The rows live
 * in _members and are destroyed on each new Show, on leaving and on disable. A rematch passes the
 * id to GroupChallengeCreate through ChallengeData.
 */
#include "challenges/GroupChallengeDetails.h"

#include "backend/AppNotificationsHandler.h"
#include "backend/ChallengeData.h"
#include "backend/IAnalyticsEvents.h"
#include "challenges/ChallengeDetailsRules.h"
#include "challenges/GroupChallengeUser.h"
#include "challenges/model/ChallengeStates.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/screens/ViewBuilder.h"

#include <charconv>

namespace {

// The items hold their state as a plain number, so the enum values are converted once for the
// comparisons in Show.
constexpr int Active = ToCode(ChallengeStates::Active);
constexpr int Completed = ToCode(ChallengeStates::Completed);

} // namespace

void GroupChallengeDetails::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _challengeData = container.Resolve<ChallengeData>();
    _notificationsHandler = container.TryResolve<AppNotificationsHandler>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

void GroupChallengeDetails::Awake() {
    ScreenBase::Awake();
    // The name label serves as the sign that the controls exist; a view that already has them is
    // not built a second time.
    if (_challengeName) return;
    platform::GameObject* view = gameObject();
    _backButton = ViewBuilder::BouncyButton("Back", view);
    _challengeName = ViewBuilder::Label("Name", view);
    _summary0Label = ViewBuilder::Label("Dates", view);
    _summary1Label = ViewBuilder::Label("Summary", view);
    _userContainer = ViewBuilder::View("Members", view);
    _userPrefab = GroupChallengeUser::BuildTemplate("MemberTemplate", view);
    _rematchButton = ViewBuilder::BouncyButton("Rematch", view);
    ViewBuilder::LabelOf(_rematchButton.Get())->gameObject()->AddComponent<platform::LocalizedLabel>()->SetKey("ChallengeDetails/Rematch");
    auto* shine = ViewBuilder::Picture("Shine", _rematchButton->gameObject());
    // The effect moves this picture across the button; Show restarts it when the button becomes
    // visible.
    _rematchButton->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    _rematchHelper = ViewBuilder::Label("RematchHelper", view)->gameObject();
    _rematchHelper->AddComponent<platform::LocalizedLabel>()->SetKey("GroupChallengeDetails/RematchHelper");
}

void GroupChallengeDetails::OnEnable() {
    ScreenBase::OnEnable();
    // Starts with no row references. Only the references are dropped here; the row objects
    // themselves are destroyed by DestroyRows.
    _members.clear();
    if (auto* rematch = _rematchButton.Get()) {
        platform::Ref<GroupChallengeDetails> self(this);
        rematch->onClick.AddListener([self] {
            // The tap first plays the bounce, and the rematch is its callback. Both steps test the
            // Ref, since the screen may go away between them.
            if (self) ViewBuilder::Bounce(self->_rematchButton.Get(), [self] {
                if (self) self->RematchGroup();
            });
        });
    }
}

void GroupChallengeDetails::OnDisable() {
    ScreenBase::OnDisable();
    DestroyRows();
    // Pairs with the listener added in OnEnable; without it, each time the screen is enabled again
    // a tap would start one more rematch.
    if (auto* rematch = _rematchButton.Get()) rematch->onClick.RemoveAllListeners();
}

void GroupChallengeDetails::DestroyRows() {
    // A row may already be gone, in which case its Ref gives null and is skipped. Emptying the
    // vector makes a repeated call harmless, as when OnBackClicked is followed by OnDisable.
    for (auto& member : _members)
        if (auto* row = member.Get()) platform::Object::Destroy(row->gameObject());
    _members.clear();
}

void GroupChallengeDetails::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (_analytics) _analytics->LogEvent("group_challenge_details_screen");
    const std::string& text = gotoScreenSignal.Text;
    // std::from_chars leaves the value unchanged when it finds no number, so it is zeroed first:
    // "57" gives 57, while an empty text gives 0 and not the id of the last visit.
    _challengeId = 0;
    std::from_chars(text.data(), text.data() + text.size(), _challengeId);
    ChallengeItem* row = nullptr;
    // Nudge and pending entries can carry the same challenge id but are not the challenge's own
    // row, so they are passed over. With several matches the last one is taken.
    for (ChallengeItem& held : _challengeData->ChallengesList)
        if (held.ChallengeId == _challengeId && !held.NudgeItem && !held.PendingItem) row = &held;
    // Done before the row is tested, so members of the previous challenge do not stay on screen
    // while the user is sent back.
    DestroyRows();
    if (!row) {
        // The list no longer holds the row: back to the list.
        StartCoroutine(Co_BackToList());
        return;
    }
    if (auto* label = _challengeName.Get()) label->SetText(row->ChallengeName);
    if (auto* label = _summary0Label.Get()) label->SetText(ChallengeDetailsRules::GroupDates(*row));
    if (auto* label = _summary1Label.Get()) label->SetText(ChallengeDetailsRules::GroupSummary(*row));
    // The rematch button, its shine and its helper text appear for a completed challenge only.
    const bool completed = row->ChallengeState == Completed;
    if (auto* rematch = _rematchButton.Get()) {
        rematch->gameObject()->SetActive(completed);
        if (completed)
            if (auto* effect = rematch->GetComponent<ButtonEffect>()) effect->RestartAnimation(RematchShineDelay);
    }
    if (auto* helper = _rematchHelper.Get()) helper->SetActive(completed);

    auto* prefab = _userPrefab.Get();
    auto* parent = _userContainer.Get();
    if (!prefab || !parent) return;
    const bool active = row->ChallengeState == Active;
    for (const ChallengeMember& member : ChallengeDetailsRules::GroupRows(*row)) {
        // Each member gets its own copy of the template, switched on here whatever the template's
        // own state.
        auto* object = platform::Object::Instantiate(*prefab, parent);
        object->SetName(member.Name);
        object->SetActive(true);
        auto* user = object->GetComponent<GroupChallengeUser>();
        // Recorded so that DestroyRows can find the row later.
        _members.emplace_back(user);
        user->Set(member.Id, row->ChallengeId, completed, member.Name, member.Progress, row->MaxPoints,
                  member.WorkedOutDays, row->TotalDays, row->PositionMarker, active, member.ProfilePicUrl,
                  ChallengeDetailsRules::IsWinner(*row, member.Id), member.IsCurrentMember,
                  active && member.CanNudge == 1, ColorHelper::WhiteColor, _notificationsHandler);
    }
}

platform::Coroutine GroupChallengeDetails::Co_BackToList() {
    // Waits one frame so that the navigation starts after the current Show has returned, not in
    // the middle of it.
    co_await platform::NextFrame();
    GoToScreen(ScreenName::ChallengeList, ScreenName::GroupChallengeDetails);
}

void GroupChallengeDetails::RematchGroup() {
    // Must be set before the navigation: GroupChallengeCreate reads the id in its Show, and
    // recognises a rematch by this screen being the previous one.
    _challengeData->RematchChallengeId = _challengeId;
    if (_analytics) _analytics->LogEvent("button_click_remetch_group");
    GoToScreen(ScreenName::GroupChallengeCreate, ScreenName::GroupChallengeDetails);
}

void GroupChallengeDetails::OnBackClicked() {
    DestroyRows();
    GoToScreen(ScreenName::ChallengeList, ScreenName::GroupChallengeDetails);
}
