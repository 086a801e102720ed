/*
 * Builds and drives a bar of friend bubbles inside the player's view, created and wired to its
 * button by a factory because a tap needs a weak pointer to an owned object. A build replaces the
 * old bubbles with one per challenge opponent and opens the row; taps, the player's controls and
 * the inactivity count then go through one routine that sets width, spacing, stacking and marks
 * together. Progress replies update the bubbles in place and, while somebody stretches, reorder
 * them. The expanded flag and the record of whether the controls are shown are the state these
 * paths share.
 */
#include "routine/RoutineChallengeBar.h"

#include "backend/ProfileData.h"
#include "backend/RoutineData.h"
#include "backend/RoutineHandler.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Tween.h"
#include "platform/wiring/DiContainer.h"
#include "routine/Routine.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

#include <algorithm>

// The tap listener is added here and not in the constructor, since no shared pointer owns the bar
// until make_shared returns.
std::shared_ptr<RoutineChallengeBar> RoutineChallengeBar::Install(Routine& routine) {
    // Under the routine's bars, so that a new entry into the player hides the bubbles of the last
    // routine with them until the new routine builds its own.
    auto* bars = ViewParts::Child(routine.gameObject(), Routine::RoutineBarsName);
    auto bar = std::make_shared<RoutineChallengeBar>(bars, &routine);
    std::weak_ptr<RoutineChallengeBar> weak = bar;
    // The weak capture keeps the button's listener from holding the bar alive; a tap after the bar
    // is gone does nothing.
    if (auto* button = bar->BarButton()) button->onClick.AddListener([weak] {
        if (auto held = weak.lock()) held->OnPointerClick();
    });
    routine.SetFriendsBar(bar);
    return bar;
}

// The bubble template hangs under the bar itself and not under the content, so the layout group
// does not give it a place in the row. The bar starts hidden and stays so until a build or a
// progress reply shows it.
RoutineChallengeBar::RoutineChallengeBar(platform::GameObject* parent, Routine* routine) : _routine(routine) {
    auto* bar = ViewBuilder::View(BarName, parent);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(bar->transform())) rect->SetSizeDelta({CollapsedWidth, BarHeight});
    auto* face = bar->AddComponent<platform::Image>();
    _barButton = bar->AddComponent<platform::Button>();
    _barButton->SetTargetGraphic(face);
    _challengeBar1 = bar;
    _challengeContent = ViewBuilder::View(ContentName, bar)->AddComponent<platform::HorizontalLayoutGroup>();
    _challengeMemberPrefab = RoutineChallengeMember::BuildTemplate(MemberTemplateName, bar);
    _challengeTotalNumbers = ViewBuilder::Label(TotalName, bar);
    _challengeNotification = ViewBuilder::Picture(NotificationName, bar)->gameObject();
    bar->SetActive(false);
}

void RoutineChallengeBar::SetRecords(std::shared_ptr<RoutineData> routineData, std::shared_ptr<ProfileData> profileData,
                                     std::shared_ptr<RoutineHandler> routineHandler) {
    _routineData = std::move(routineData);
    _profileData = std::move(profileData);
    _routineHandler = std::move(routineHandler);
}

// Fills just the records that are still null, so those given through SetRecords win over the
// container's. A lookup that finds nothing is tried again at the next call.
void RoutineChallengeBar::Resolve() {
    if (_routineData && _profileData && _routineHandler) return;
    auto& container = ProjectContext::Container();
    if (!_routineData) _routineData = container.TryResolve<RoutineData>();
    if (!_profileData) _profileData = container.TryResolve<ProfileData>();
    if (!_routineHandler) _routineHandler = container.TryResolve<RoutineHandler>();
}

bool RoutineChallengeBar::ShowsIcons() {
    Resolve();
    return _profileData && _profileData->show_challenge_icons == 1;
}

// Skips references whose bubble no longer exists, so callers may use the pointers unchecked, but
// an index here can differ from the index in the stored list.
std::vector<RoutineChallengeMember*> RoutineChallengeBar::Members() const {
    std::vector<RoutineChallengeMember*> members;
    if (_routineChallengeMembers)
        for (const auto& member : *_routineChallengeMembers)
            if (member) members.push_back(member.Get());
    return members;
}

bool RoutineChallengeBar::AnyStretching() const {
    const auto members = Members();
    return std::any_of(members.begin(), members.end(), [](const RoutineChallengeMember* m) { return m->IsStretching; });
}

// Six bubbles give 45 * 6 + 6 = 276; a seventh passes RowBubbles and gives the fixed 300, however
// many follow.
float RoutineChallengeBar::ExpandedWidth(int bubbles) {
    return bubbles > RowBubbles ? WidestWidth : RoutineChallengeMember::Size * static_cast<float>(bubbles) + ExpandedSpacing;
}

// Deactivating first takes a bubble off the screen without depending on when Destroy takes effect.
// The list is cleared afterwards, so Members() is empty from here on.
void RoutineChallengeBar::DeleteChallengeOpponentsObjects() {
    for (auto* member : Members()) {
        member->gameObject()->SetActive(false);
        platform::Object::Destroy(member->gameObject());
    }
    if (_routineChallengeMembers) _routineChallengeMembers->clear();
}

// Old bubbles go before any check, so a build that finds no records or no opponents leaves none of
// the previous routine's behind.
bool RoutineChallengeBar::ChallengeWidget() {
    Resolve();
    DeleteChallengeOpponentsObjects();
    if (!_routineData) return false;
    const auto& friends = _routineData->ChallengeOpponents;
    const int count = static_cast<int>(friends.size());
    auto* bar = _challengeBar1.Get();
    if (count == 0) {
        if (bar) bar->SetActive(false);
        return false;
    }
    // The player shows its controls with the bar.
    _controlsShown = true;
    // The bubbles are built even when the icons are turned off; the bar then just stays hidden.
    if (bar) bar->SetActive(ShowsIcons());
    _routineChallengeMembers.emplace();
    auto* prefab = _challengeMemberPrefab.Get();
    auto* content = _challengeContent.Get();
    for (int i = 0; i < count && prefab && content; ++i) {
        const ChallengeOpponent& friendOf = friends[i];
        auto* member = platform::Object::Instantiate(*prefab, content->gameObject());
        member->gameObject()->SetName(MemberName + std::to_string(friendOf.UserId));
        member->gameObject()->SetActive(true);
        _routineChallengeMembers->emplace_back(member);
        // The first friend gets the highest order, so earlier bubbles lie over later ones when
        // collapsed: four friends get 4, 3, 2, 1.
        member->Set(friendOf.UserId, count - i, friendOf.FirstName, friendOf.ProfilePic, friendOf.IsStretching,
                    friendOf.TotalSeconds, friendOf.SecondsRemaining, friendOf.StretchedToday);
    }
    if (auto* total = _challengeTotalNumbers.Get()) total->SetText(std::to_string(count));
    // The click below flips this flag, so clearing it first makes a new bar open expanded whatever
    // state the last one was left in. That click also starts the inactivity count unless the
    // routine is paused.
    _challengePanelExpanded = false;
    OnChallengeButtonClick();
    return true;
}

// Collapsing five bubbles hides the ones at index 3 and 4, and expanding shows them again. The
// first three keep their active state here.
void RoutineChallengeBar::ApplyStacking() {
    const auto members = Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[i]->UpdateCanvasOrder(!_challengePanelExpanded);
        if (i >= static_cast<std::size_t>(StackedBubbles)) members[i]->gameObject()->SetActive(_challengePanelExpanded);
    }
}

void RoutineChallengeBar::OnChallengeButtonClick() { SetExpanded(!_challengePanelExpanded, true); }

// The one place that changes the expanded state after a build. The flag is set first because
// spacing, width, stacking and marks are all derived from it.
void RoutineChallengeBar::SetExpanded(bool expanded, bool restartInactivity) {
    _challengePanelExpanded = expanded;
    if (auto* content = _challengeContent.Get())
        content->SetSpacing(_challengePanelExpanded ? ExpandedSpacing : CollapsedSpacing);
    const int count = static_cast<int>(Members().size());
    if (auto* bar = _challengeBar1.Get())
        if (auto* rect = dynamic_cast<platform::RectTransform*>(bar->transform())) {
            const float width = _challengePanelExpanded ? ExpandedWidth(count) : CollapsedWidth;
            // A width animation still running from an earlier toggle is ended first, so that two
            // of them do not pull the same rectangle towards different widths.
            platform::Tween::Kill(rect);
            // The bar keeps its pace while the routine is paused.
            platform::Tween::SizeDelta(rect, {width, rect->sizeDelta().y}, WidthTime).SetUpdate(true);
        }
    ApplyStacking();
    SetChallengeNotifications();
    if (!restartInactivity) return;
    if (auto* routine = _routine.Get(); routine && !routine->paused()) routine->StartInactivityCounting();
}

// The player's inactivity count folds the bar on its way to hiding it: the count is not restarted.
void RoutineChallengeBar::Collapse() {
    if (_challengePanelExpanded) SetExpanded(false, false);
}

// The marks swap places with the state: collapsed, the bar shows the count and a single dot if
// anyone stretches; expanded, the dots sit on the stretching friends' own bubbles.
void RoutineChallengeBar::SetChallengeNotifications() {
    if (auto* total = _challengeTotalNumbers.Get()) total->gameObject()->SetActive(!_challengePanelExpanded);
    if (auto* dot = _challengeNotification.Get()) dot->SetActive(!_challengePanelExpanded && AnyStretching());
    for (auto* member : Members()) member->SetNotification(_challengePanelExpanded && member->IsStretching);
}

// The flag is stored before the early return, because a later progress reply reads it to decide
// whether the bar may stay up. Hidden controls leave the bar visible just while a friend
// stretches, and in no case without bubbles or with the icons off.
void RoutineChallengeBar::ShowWithControls(bool show) {
    _controlsShown = show;
    auto* bar = _challengeBar1.Get();
    if (!bar) return;
    // An expanded bar folds as it hides with the controls, without starting the count that hid them.
    if (!show && _challengePanelExpanded) SetExpanded(false, false);
    const bool visible = !Members().empty() && ShowsIcons() && (show || AnyStretching());
    bar->SetActive(visible);
    if (visible) ApplyStacking();
}

// Only the bar: the player's controls keep their state.
void RoutineChallengeBar::Hide() {
    if (auto* bar = _challengeBar1.Get()) bar->SetActive(false);
}

// An empty bar has nothing to show.
void RoutineChallengeBar::Remove() {
    DeleteChallengeOpponentsObjects();
    Hide();
}

// The handler is set before the request is sent, so a reply that comes at once still finds it. It
// holds the bar weakly, and a reply that outlives the bar is dropped.
void RoutineChallengeBar::RequestProgress() {
    Resolve();
    if (!_routineHandler) return;
    std::weak_ptr<RoutineChallengeBar> weak = weak_from_this();
    _routineHandler->OnChallengeFriendsProgressResponse = [weak](bool success, const std::string& message) {
        if (auto held = weak.lock()) held->OnChallengeFriendsProgressResponse(success, message);
    };
    _routineHandler->GetChallengeFriendsProgress();
}

void RoutineChallengeBar::OnChallengeFriendsProgressResponse(bool success, const std::string&) {
    Resolve();
    if (!success || Members().empty() || !_routineData) return;
    for (const ChallengeOpponent& friendOf : _routineData->ChallengeOpponents) {
        // Bubbles are matched by user id, not by position, since an earlier reply may have
        // reordered them. An opponent without a bubble is passed over; new ones appear at the next
        // build.
        for (auto* member : Members())
            if (member->Id == friendOf.UserId) {
                member->UpdateUser(friendOf.IsStretching, friendOf.TotalSeconds, friendOf.SecondsRemaining,
                                   friendOf.StretchedToday);
                SetChallengeNotifications();
                break;
            }
    }
    auto* bar = _challengeBar1.Get();
    if (!AnyStretching()) {
        // With the controls hidden nobody keeps the bar up.
        if (!_controlsShown && bar) bar->SetActive(false);
        return;
    }
    if (bar && ShowsIcons()) {
        bar->SetActive(true);
        ApplyStacking();
    }
    auto& members = *_routineChallengeMembers;
    // The sorts below dereference their elements, so dead references must go first.
    std::erase_if(members, [](const platform::Ref<RoutineChallengeMember>& member) { return !member; });
    // Two stable sorts, the weaker key first: idle A, B who stretched today and stretching C
    // become B, A, C and then C, B, A. Friends with equal marks keep their order, so bubbles do
    // not jump about between polls.
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a->StretchedToday && !b->StretchedToday; });
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a->IsStretching && !b->IsStretching; });
    const int count = static_cast<int>(members.size());
    for (int i = 0; i < count; ++i) {
        members[i]->transform()->SetSiblingIndex(i);
        // Orders are dealt out again from the new positions. A collapsed bar also shows or hides
        // bubbles to match; an expanded one just stores the order for its next collapse.
        members[i]->SetCanvasOrder(count - i, !_challengePanelExpanded, count);
    }
}

void RoutineChallengeBar::MoveChallengeBarAfterCC(bool captions) {
    auto* bar = _challengeBar1.Get();
    if (!bar) return;
    glm::vec3 position = bar->transform()->localPosition();
    position.y = captions ? CaptionsY : NoCaptionsY;
    bar->transform()->SetLocalPosition(position);
}

// The controls are brought up before the toggle, whose inactivity count then runs from this tap.
// While the routine is paused neither happens, but the bar still folds or unfolds.
void RoutineChallengeBar::OnPointerClick() {
    auto* routine = _routine.Get();
    if (routine && !routine->paused()) routine->ShowInactivityBars(true);
    OnChallengeButtonClick();
}
