/*
 * Shows one of three ranked boards for a chosen week, month or year. Toggles, arrows, swipes and
 * Show all lead to LoadData, which reads the toggles into the current tabs, updates the range
 * label, sets the response slot and sends the request. The response draws the rows into the board
 * picked by that load and, when the data reports a move, starts the move animation. _nextPage
 * holds the wanted period offset, which LoadData takes over as _currentPage. The toggles must be
 * in their final state before LoadData runs, and _quiet silences their handlers while code sets
 * them.
 */
#include "challenges/LeaderboardFilters.h"

#include "backend/IAnalyticsEvents.h"
#include "backend/LeaderboardsData.h"
#include "backend/LeaderboardsHandler.h"
#include "backend/ProfileData.h"
#include "challenges/LeaderboardMember.h"
#include "challenges/LeaderboardPeriods.h"
#include "challenges/LeaderboardRows.h"
#include "challenges/LeaderbordAnimation.h"
#include "platform/base/Clock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/wiring/DiContainer.h"
#include "platform/world/ParticleSystem.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

#include <charconv>

namespace {

// Reads the number at the start of the text after skipping spaces and ignores what follows it: "
// 12abc" gives 12. Empty text, blanks or text without a leading number give 0.
int LeadingNumber(const std::string& text) {
    int value = 0;
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos) return 0;
    // from_chars reports failure without throwing and leaves value untouched, so the 0 set above
    // is the result for bad or overflowing input.
    std::from_chars(text.data() + at, text.data() + text.size(), value);
    return value;
}

// The name serves both as the object's name and as the end of its translation key, so "Weekly"
// reads "LeaderboardFilters/Weekly". Renaming a toggle changes the key it looks up.
platform::Toggle* MakeToggle(const std::string& name, platform::GameObject* parent, platform::ToggleGroup* group) {
    auto* toggle = ViewBuilder::View(name, parent)->AddComponent<platform::Toggle>();
    ViewBuilder::Label("Label", toggle->gameObject())->gameObject()->AddComponent<platform::LocalizedLabel>()->SetKey(
        "LeaderboardFilters/" + name);
    toggle->SetGroup(group);
    return toggle;
}

} // namespace

void LeaderboardFilters::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _leaderboardsHandler = container.Resolve<LeaderboardsHandler>();
    _leaderboardsData = container.Resolve<LeaderboardsData>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

void LeaderboardFilters::Awake() {
    ScreenBase::Awake();
    platform::GameObject* view = gameObject();
    if (!_backButton) _backButton = ViewBuilder::BouncyButton("Back", view);
    // The bottom group stands for the whole view: once it is set, nothing below is built again.
    if (!_bottomToggleGroup) {
        auto* types = ViewBuilder::View("Types", view);
        _bottomToggleGroup = types->AddComponent<platform::ToggleGroup>();
        _consecutiveToggle = MakeToggle("Consecutive", types, _bottomToggleGroup.Get());
        _minutesToggle = MakeToggle("Minutes", types, _bottomToggleGroup.Get());
        _workoutsToggle = MakeToggle("Workouts", types, _bottomToggleGroup.Get());
        auto* periods = ViewBuilder::View("Periods", view);
        _topToggleGroup = periods->AddComponent<platform::ToggleGroup>();
        _weeklyToggle = MakeToggle("Weekly", periods, _topToggleGroup.Get());
        _monthlyToggle = MakeToggle("Monthly", periods, _topToggleGroup.Get());
        _yearlyToggle = MakeToggle("Yearly", periods, _topToggleGroup.Get());
        // The starting choice is weekly minutes, set without notifying because nothing should load
        // until Show.
        _weeklyToggle->SetIsOnWithoutNotify(true);
        _minutesToggle->SetIsOnWithoutNotify(true);

        _currentRangeLabel = ViewBuilder::Label("Range", view);
        _rangeLeftButton = ViewBuilder::BouncyButton("Earlier", view);
        _rangeRightButton = ViewBuilder::BouncyButton("Later", view);
        ViewBuilder::LabelOf(_rangeLeftButton.Get())->SetText("<");
        ViewBuilder::LabelOf(_rangeRightButton.Get())->SetText(">");

        const std::array<std::string, 3> names = {"ConsecutiveBoard", "MinutesBoard", "WorkoutsBoard"};
        // The code is the number of the board's tab. LoadData indexes _leaderbordsScrolls with the
        // tab's numeric value, so the scroll views are stored under 1 to 3, while the names array
        // starts at 0 and needs code - 1.
        for (int code = 1; code <= 3; ++code) {
            auto* board = ViewBuilder::View(names[static_cast<std::size_t>(code - 1)], view);
            auto* scroll = board->AddComponent<platform::ScrollRect>();
            auto* rows = ViewBuilder::View("Rows", board);
            _leaderbordsScrolls[static_cast<std::size_t>(code)] = scroll;
            if (code == 1) _consecutiveLeaderboard = board, _leaderboardParentConsecutive = rows;
            if (code == 2) _minutesLeaderboard = board, _leaderboardParentMinutes = rows;
            if (code == 3) _workoutsLeaderboard = board, _leaderboardParentWorkouts = rows;
            // Board 2 is the minutes board, matching the minutes toggle switched on above.
            board->SetActive(code == 2);
        }
        _leaderboardMemberPrefab = LeaderboardMember::BuildTemplate("MemberTemplate", view);
        // Rows are drawn into whatever this field points at; SetCurrentTypeTabAndParent moves it
        // along with the chosen board.
        _leaderboardMemberParent = _leaderboardParentMinutes;

        auto* confetti = ViewBuilder::View("Confetti", view);
        _confettiAnimation = confetti->AddComponent<platform::ParticleSystem>();
        confetti->SetActive(false);
        _leaderbordAnimation = view->AddComponent<LeaderbordAnimation>();
        _leaderbordAnimation->_leaderboardFilters = this;
        _leaderbordAnimation->_confettiImage = ViewBuilder::View("ConfettiPlace", view);
    }
}

void LeaderboardFilters::OnEnable() {
    ScreenBase::OnEnable();
    if (!_leaderbordAnimation) _leaderbordAnimation = GetComponent<LeaderbordAnimation>();
    platform::Ref<LeaderboardFilters> self(this);
    // Ties a toggle to a member function. The lambda keeps a Ref and tests it on each change, so a
    // toggle that outlives the screen does not call into it, and missing toggles are skipped.
    auto wire = [self](platform::Toggle* toggle, void (LeaderboardFilters::*handler)(bool)) {
        if (toggle) toggle->onValueChanged.AddListener([self, handler](bool on) {
            if (self) (self.Get()->*handler)(on);
        });
    };
    wire(_consecutiveToggle.Get(), &LeaderboardFilters::OnConsecutiveChanged);
    wire(_minutesToggle.Get(), &LeaderboardFilters::OnMinutesChanged);
    wire(_workoutsToggle.Get(), &LeaderboardFilters::OnWorkoutsChanged);
    wire(_weeklyToggle.Get(), &LeaderboardFilters::OnWeeklyChanged);
    wire(_monthlyToggle.Get(), &LeaderboardFilters::OnMonthlyChanged);
    wire(_yearlyToggle.Get(), &LeaderboardFilters::OnYearlyChanged);
    if (auto* left = _rangeLeftButton.Get()) left->onClick.AddListener([self] {
        if (self) self->OnRangeLeftClicked();
    });
    if (auto* right = _rangeRightButton.Get()) right->onClick.AddListener([self] {
        if (self) self->OnRangeRightClicked();
    });
    // The canvas belongs to a parent, so it is looked up here once and kept for the confetti
    // methods to switch its render mode.
    if (!_canvas) _canvas = gameObject()->GetComponentInParent<platform::Canvas>(true);
    _swipeListener = platform::GestureRecognizer::onSwipe().AddListener([self](const platform::SwipeGesture& swipe) {
        if (!self) return;
        if (swipe.direction == platform::SwipeDirection::Right) self->OnSwipe(true);
        if (swipe.direction == platform::SwipeDirection::Left) self->OnSwipe(false);
    });
}

void LeaderboardFilters::OnDisable() {
    ScreenBase::OnDisable();
    // OnEnable adds these listeners on each activation. Without the removal, hiding and showing
    // the screen would make one tap load the board twice.
    for (auto* toggle : {_consecutiveToggle.Get(), _minutesToggle.Get(), _workoutsToggle.Get(), _weeklyToggle.Get(),
                         _monthlyToggle.Get(), _yearlyToggle.Get()})
        if (toggle) toggle->onValueChanged.RemoveAllListeners();
    for (auto* button : {_rangeLeftButton.Get(), _rangeRightButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
    DestroyMembers();
    if (_swipeListener != 0) platform::GestureRecognizer::onSwipe().RemoveListener(_swipeListener);
    _swipeListener = 0;
}

void LeaderboardFilters::Log(const std::string& event) {
    if (_analytics) _analytics->LogEvent(event);
}

// Setting the toggle with SetIsOn still notifies listeners, and the flag makes this screen's
// handlers return at once. Show can thus set two toggles and follow with a single LoadData,
// instead of one load for each toggle.
void LeaderboardFilters::SwitchOnQuietly(platform::Toggle* toggle) {
    if (!toggle) return;
    _quiet = true;
    toggle->SetIsOn(true);
    _quiet = false;
}

void LeaderboardFilters::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    const ScreenName previous = gotoScreenSignal.PreviousScreenName;
    // Coming from these two screens starts at the current period. From elsewhere the offset last
    // viewed is kept, because LoadData takes it from _nextPage.
    if (previous == ScreenName::Notifications || previous == ScreenName::DashboardLeaderbord) _currentPage = _nextPage = 0;
    if (previous == ScreenName::Notifications) {
        const std::string& text = gotoScreenSignal.Text;
        const std::size_t comma = text.find(',');
        // The text holds a board type and a period separated by a comma. "3,2" opens workouts by
        // month; "1" has no comma, so the period is 0 and falls back to weekly. Unknown or
        // unreadable types open minutes.
        const int type = LeadingNumber(text.substr(0, comma));
        const int period = comma == std::string::npos ? 0 : LeadingNumber(text.substr(comma + 1));
        SwitchOnQuietly(type == 3 ? _workoutsToggle.Get() : type == 1 ? _consecutiveToggle.Get() : _minutesToggle.Get());
        SwitchOnQuietly(period == 3 ? _yearlyToggle.Get() : period == 2 ? _monthlyToggle.Get() : _weeklyToggle.Get());
    } else {
        // Just the board is reset here; the period toggle keeps its last choice.
        SwitchOnQuietly(_minutesToggle.Get());
    }
    LoadData(true);
    Log("leaderbord_filters_screen");
}

// Weekly is the fallback, used also when the monthly and yearly toggles are missing or off.
void LeaderboardFilters::SetCurrentPeriodTab() {
    if (_monthlyToggle && _monthlyToggle->isOn())
        _currentDashboardTab = DashboardTabs::Monthly;
    else if (_yearlyToggle && _yearlyToggle->isOn())
        _currentDashboardTab = static_cast<DashboardTabs>(LeaderboardPeriods::Year);
    else
        _currentDashboardTab = DashboardTabs::Weekly;
}

// The label and both arrows are worked out from one reading of the clock, so they agree even if
// midnight passes during the call. The offset is 0 for the current period and negative for earlier
// ones.
void LeaderboardFilters::RecalculateDateRange(int offset) {
    const auto now = platform::Clock::LocalNow();
    const int period = CurrentPeriod();
    if (auto* label = _currentRangeLabel.Get()) label->SetText(LeaderboardPeriods::RangeLabel(period, offset, now));
    if (auto* right = _rangeRightButton.Get()) right->gameObject()->SetActive(LeaderboardPeriods::LaterArrowShown(offset));
    if (auto* left = _rangeLeftButton.Get())
        left->gameObject()->SetActive(LeaderboardPeriods::EarlierArrowShown(period, offset, now));
}

// Sets the tab, the parent for new rows and the visible board together. The response draws into
// the parent chosen here, so changing one without the others would put rows on a hidden board.
void LeaderboardFilters::SetCurrentTypeTabAndParent() {
    if (_workoutsToggle && _workoutsToggle->isOn()) {
        _currentLeaderbordTab = LeaderbordFiltersTabs::Workouts;
        _leaderboardMemberParent = _leaderboardParentWorkouts;
    } else if (_consecutiveToggle && _consecutiveToggle->isOn()) {
        _currentLeaderbordTab = LeaderbordFiltersTabs::Consecutive;
        _leaderboardMemberParent = _leaderboardParentConsecutive;
    } else {
        _currentLeaderbordTab = LeaderbordFiltersTabs::Minutes;
        _leaderboardMemberParent = _leaderboardParentMinutes;
    }
    ShowBoard(_currentLeaderbordTab);
}

void LeaderboardFilters::ShowBoard(LeaderbordFiltersTabs tab) {
    if (auto* board = _consecutiveLeaderboard.Get()) board->SetActive(tab == LeaderbordFiltersTabs::Consecutive);
    if (auto* board = _minutesLeaderboard.Get()) board->SetActive(tab == LeaderbordFiltersTabs::Minutes);
    if (auto* board = _workoutsLeaderboard.Get()) board->SetActive(tab == LeaderbordFiltersTabs::Workouts);
}

// With dateNow the date follows the offset being viewed; without it the date is that of the
// current period, offset 0.
std::string LeaderboardFilters::GetDate(bool dateNow) const {
    return LeaderboardPeriods::DateParameter(CurrentPeriod(), dateNow ? _currentPage : 0, platform::Clock::LocalNow());
}

// The order matters: the period tab and the offset are settled before the range label and the date
// are made from them, and the type tab before the request that sends it.
void LeaderboardFilters::LoadData(bool dateNow) {
    SetCurrentPeriodTab();
    _currentPage = _nextPage;
    RecalculateDateRange(_currentPage);
    SetCurrentTypeTabAndParent();
    // The shared list is emptied before the request, so members of the previous board are not
    // taken for part of the new answer.
    _leaderboardsData->Members.clear();
    ShowLoading(true);
    const std::string date = GetDate(dateNow);
    platform::Ref<LeaderboardFilters> self(this);
    // The connector reads only the answer to its latest request, so this slot never sees an earlier load's.
    _leaderboardsHandler->OnGetTopTenLeaderbordByFilterResponse = [self](bool success, const std::string& message) {
        if (self) self->OnGetTopTenLeaderbordByFilterResponse(success, message);
    };
    _leaderboardsHandler->GetTopTenLeaderbordByFilter(static_cast<int>(_currentLeaderbordTab), CurrentPeriod(), date);
    // The scroll position survives a change of board or period, so each load sends the list back
    // to its top.
    if (auto* scroll = _leaderbordsScrolls[static_cast<std::size_t>(_currentLeaderbordTab)].Get())
        scroll->SetVerticalNormalizedPosition(1.0f);
}

// The loading sign and the swipe lock are released before success is checked; otherwise one failed
// request would block swiping for good.
void LeaderboardFilters::OnGetTopTenLeaderbordByFilterResponse(bool success, const std::string&) {
    HideLoading();
    _callInProgress = false;
    if (!success) return;
    DestroyMembers();
    LeaderboardsData& data = *_leaderboardsData;
    // This must come before the rows are drawn: it works on the member list itself, and the
    // animation then carries the row from its old place to the new one.
    const bool moves = LeaderboardRows::PutBackForMove(data.Members, data.OldPosition, data.NewPosition);
    auto* prefab = _leaderboardMemberPrefab.Get();
    auto* parent = _leaderboardMemberParent.Get();
    if (prefab && parent) {
        for (const LeaderboardRows::Row& row : LeaderboardRows::Display(data.Members, _profileData ? _profileData->profilepic : "")) {
            auto* member = LeaderboardMember::Draw(*prefab, parent, row);
            // Kept in display order, so that an index in this list is also the row's place on the
            // board.
            leaderboardMembers.emplace_back(member);
        }
    }
    auto* animation = _leaderbordAnimation.Get();
    if (!animation) return;
    // An animation left from an earlier answer is stopped even when no new one follows.
    animation->StopAnimation();
    // Positions count from 1 and row indexes from 0: a move from place 5 to place 3 is passed as 4
    // and 2.
    if (data.PlayAnimation && moves) animation->StartAnimation(data.OldPosition - 1, data.NewPosition - 1, data.Points);
}

// Rows already destroyed elsewhere come back as null from their Ref and are skipped.
void LeaderboardFilters::DestroyMembers() {
    for (auto& member : leaderboardMembers)
        if (auto* row = member.Get()) platform::Object::Destroy(row->gameObject());
    leaderboardMembers.clear();
}

void LeaderboardFilters::OnConsecutiveChanged(bool isOn) {
    // Choosing another toggle in the group also reports the one going off. Acting just on the one
    // going on gives one load for each choice, and the quiet check leaves loading to Show.
    if (!isOn || _quiet) return;
    ShowBoard(LeaderbordFiltersTabs::Consecutive);
    LoadData(true);
    Log("button_click_consecutive");
}

void LeaderboardFilters::OnMinutesChanged(bool isOn) {
    if (!isOn || _quiet) return;
    ShowBoard(LeaderbordFiltersTabs::Minutes);
    LoadData(true);
    Log("button_click_minutes");
}

void LeaderboardFilters::OnWorkoutsChanged(bool isOn) {
    if (!isOn || _quiet) return;
    ShowBoard(LeaderbordFiltersTabs::Workouts);
    LoadData(true);
    Log("button_click_workouts");
}

void LeaderboardFilters::OnWeeklyChanged(bool isOn) {
    if (!isOn || _quiet) return;
    // An offset counts in units of the chosen period: -3 means three weeks back but would mean
    // three years back after a switch to yearly. Changing the period therefore starts again at 0,
    // while changing the board keeps the offset.
    _currentPage = _nextPage = 0;
    LoadData(true);
    Log("button_click_weekly");
}

void LeaderboardFilters::OnMonthlyChanged(bool isOn) {
    if (!isOn || _quiet) return;
    _currentPage = _nextPage = 0;
    LoadData(true);
    Log("button_click_monthly");
}

void LeaderboardFilters::OnYearlyChanged(bool isOn) {
    if (!isOn || _quiet) return;
    _currentPage = _nextPage = 0;
    LoadData(true);
    Log("button_click_yearly");
}

void LeaderboardFilters::OnRangeLeftClicked() {
    _nextPage = _currentPage - 1;
    LoadData(true);
}

// From offset -1 this gives 0, and from 0 it gives min(1, 0), which is 0 again.
void LeaderboardFilters::OnRangeRightClicked() {
    // Never past the current period.
    _nextPage = std::min(_currentPage + 1, 0);
    LoadData(true);
}

// The boards form a ring. Right swipes go from minutes to workouts to consecutive and back to
// minutes; left swipes go the other way round.
void LeaderboardFilters::OnSwipe(bool right) {
    if (!IsActive || _callInProgress) return;
    platform::Toggle* next = nullptr;
    switch (_currentLeaderbordTab) {
    case LeaderbordFiltersTabs::Minutes: next = right ? _workoutsToggle.Get() : _consecutiveToggle.Get(); break;
    case LeaderbordFiltersTabs::Workouts: next = right ? _consecutiveToggle.Get() : _minutesToggle.Get(); break;
    case LeaderbordFiltersTabs::Consecutive: next = right ? _minutesToggle.Get() : _workoutsToggle.Get(); break;
    default: break;
    }
    if (!next) return;
    // Set before the toggle changes, because SetIsOn starts the load through the toggle's handler.
    // Further swipes are ignored until the response clears the flag.
    _callInProgress = true;
    next->SetIsOn(true);
}

void LeaderboardFilters::OnBackClicked() {
    // The animation is stopped before DestroyMembers removes the rows it may be moving.
    if (auto* animation = _leaderbordAnimation.Get()) animation->StopAnimation();
    ConfettiStop();
    DestroyMembers();
    GoToScreen(ScreenName::DashboardLeaderbord);
}

// Puts the canvas in camera mode for the length of the effect; ConfettiStop restores overlay mode,
// either when the timer ends or when the user goes back.
void LeaderboardFilters::ConfettiStart() {
    if (auto* canvas = _canvas.Get()) canvas->SetRenderMode(platform::RenderMode::ScreenSpaceCamera);
    if (auto* confetti = _confettiAnimation.Get()) {
        confetti->gameObject()->SetActive(true);
        confetti->Play();
    }
    // Starting again while confetti is running replaces the old timer, which would otherwise cut
    // the new run short.
    StopCoroutine(_finishConfetti);
    _finishConfetti = StartCoroutine(FinishConffeti());
}

// Works with no confetti running as well, which OnBackClicked relies on when it calls this
// unconditionally.
void LeaderboardFilters::ConfettiStop() {
    StopCoroutine(_finishConfetti);
    _finishConfetti = {};
    if (auto* canvas = _canvas.Get()) canvas->SetRenderMode(platform::RenderMode::ScreenSpaceOverlay);
    if (auto* confetti = _confettiAnimation.Get()) {
        confetti->Stop(true);
        confetti->gameObject()->SetActive(false);
    }
}

platform::Coroutine LeaderboardFilters::FinishConffeti() {
    co_await platform::WaitForSeconds(ConfettiSeconds);
    // The handle is cleared first because ConfettiStop stops whatever coroutine it names, and at
    // this point that would be the one now running.
    _finishConfetti = {};
    ConfettiStop();
}
