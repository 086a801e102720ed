/*
 * Shows the outcome of a routine, reading from the shared RoutineData which of four courses to
 * take: the points, the bonus popup before them, the mountain sheet, or an exit at once. Show
 * resets the view and picks the course; EarnedPoints stacks the rows and opens the first panel,
 * and a tap opens the second. There PlayVideo and Play take the rows off the stack one by one,
 * reveal the total, and hand over to StartsAnimation2, which unlocks the close button. The timed
 * steps carry the value of _pointsRun they were started with and stop once it has changed, so
 * raising it is what cancels them.
 */
#include "routine/RoutineEnd.h"

#include "backend/BackendDates.h"
#include "backend/ChibiRuviHandler.h"
#include "backend/ProfileData.h"
#include "backend/RoutineData.h"
#include "home/model/HomeState.h"
#include "platform/runtime/Screen.h"
#include "platform/base/Clock.h"
#include "platform/wiring/DiContainer.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/base/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForEndOfFrame.h"
#include "platform/runtime/WaitForSeconds.h"
#include "shell/services/NotificationHandler.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/model/SettingsFile.h"
#include "shell/model/Strings.h"
#include "shell/screens/ViewBuilder.h"

#include <chrono>
#include <vector>

namespace {

using platform::PlayerPrefs;

// Gives Star1, Star2 and Star3 under the panel. The refs are kept so that each panel's stars can
// be started and stopped as one set.
std::vector<platform::Ref<StarScaleInScaleOut>> MakeStars(platform::GameObject* panel) {
    std::vector<platform::Ref<StarScaleInScaleOut>> stars;
    for (int i = 1; i <= RoutineEnd::StarCount; ++i)
        stars.emplace_back(ViewBuilder::Picture("Star" + std::to_string(i), panel)->gameObject()->AddComponent<StarScaleInScaleOut>());
    return stars;
}

} // namespace

// Creates the objects and fills the fields, but attaches no click handlers: OnEnable does that and
// OnDisable takes them off again. Header and footer are not kept, since no later step changes
// them.
RoutineEnd* RoutineEnd::Build(platform::GameObject& view) {
    auto* screen = view.AddComponent<RoutineEnd>();
    auto* earned = ViewBuilder::View("EarnedPoints", &view);
    screen->_earnedPoints = earned;
    auto* scene = ViewBuilder::View("PointsScene", earned);
    // The animator and the pop-up effect must sit on the same object: EarnedPoints finds the
    // effect through the animator.
    screen->_animation = scene->AddComponent<platform::Animator>(platform::AnimatorController::Load("animation/PointsScene.json"));
    scene->AddComponent<PopUpInOutAnimation>();
    auto* panel1 = ViewBuilder::View(Panel1Name, earned);
    screen->_panel1 = panel1;
    screen->_animation1 = panel1->AddComponent<PopUpInOutAnimation>();
    screen->_stars1 = MakeStars(panel1);
    ViewBuilder::Label("Header", panel1)->gameObject()->AddComponent<platform::LocalizedLabel>()->SetKey("RoutineEnd/HeaderSucess");
    screen->_tapButton = ViewBuilder::BouncyButton(TapName, panel1);
    auto* panel2 = ViewBuilder::View(Panel2Name, earned);
    screen->_panel2 = panel2;
    screen->_animation2 = panel2->AddComponent<PopUpInOutAnimation>();
    screen->_stars2 = MakeStars(panel2);
    auto* content = ViewBuilder::View("PointsContent", panel2);
    screen->_pointsContent = content->AddComponent<platform::GridLayoutGroup>();
    // The parent of the rows that MakeRow adds and DestroyRows clears. It lies inside the grid
    // whose top padding SetRowsTopMargin changes.
    screen->_friendsPanel = ViewBuilder::View(RowsName, content);
    screen->_totalLabel = ViewBuilder::Label(TotalName, panel2);
    screen->_earnedPointsLabel = ViewBuilder::Label("EarnedPointsLabel", panel2);
    screen->_closeButton = ViewBuilder::BouncyButton(CloseName, panel2);
    screen->_xButton = ViewBuilder::BouncyButton(XName, panel2);
    screen->_favoriteButton = ViewBuilder::BouncyButton(FavoriteName, panel2);
    screen->_favoriteConfirmationObject = ViewBuilder::Label("FavoriteSaved", panel2)->gameObject();
    ViewBuilder::Label("Footer", panel2)->gameObject()->AddComponent<platform::LocalizedLabel>()->SetKey("RoutineEnd/FooterText");
    return screen;
}

// The notification handler is optional, so each use tests it first. The other two are used without
// a test and must be registered in the container.
void RoutineEnd::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _routineData = container.Resolve<RoutineData>();
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _chibiRuviHandler = container.Resolve<ChibiRuviHandler>();
}

// The favourite button stays hidden until StartsAnimation2 has decided whether this routine can be
// kept.
void RoutineEnd::Start() {
    ScreenBase::Start();
    if (auto* favorite = _favoriteButton.Get()) favorite->gameObject()->SetActive(false);
}

void RoutineEnd::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<RoutineEnd> self(this);
    // Builds one listener per button. A click does nothing once the screen is gone or while
    // IsActive is false, which is why OnBonusClosed has to set IsActive again.
    auto click = [self](platform::Button* button, void (RoutineEnd::*handler)()) {
        if (button) button->onClick.AddListener([self, handler] {
            if (self && self->IsActive) (self.Get()->*handler)();
        });
    };
    click(_tapButton.Get(), &RoutineEnd::OnTapClicked);
    click(_closeButton.Get(), &RoutineEnd::OnCloseClicked);
    click(_xButton.Get(), &RoutineEnd::OnCloseClicked);
    click(_favoriteButton.Get(), &RoutineEnd::OnFavoriteClicked);
}

// Undoes OnEnable. Without it, a second enable would add the listeners again and one click would
// run its handler twice.
void RoutineEnd::OnDisable() {
    ScreenBase::OnDisable();
    for (auto* button : {_tapButton.Get(), _closeButton.Get(), _xButton.Get(), _favoriteButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

// Part of the PlayerPrefs keys, so that each account has its own values. Without a profile it is
// empty and the keys are the bare prefixes.
std::string RoutineEnd::Email() const { return _profileData ? _profileData->email : std::string(); }

std::string RoutineEnd::TestAddress() { return SettingsFile::Text(SettingsFile::Load("DiagnosticSettings"), "EndScreenTestAddress"); }

// The signal also reaches this screen when another one is meant, so everything after the base call
// depends on the name matching.
void RoutineEnd::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    for (auto* label : {_totalLabel.Get(), _earnedPointsLabel.Get()})
        if (label) {
            // Tweens left from an earlier showing are stopped first; otherwise they would go on
            // changing the scale and angle reset here. At scale zero the labels are invisible
            // until Play grows them.
            platform::Tween::Kill(label->transform());
            label->transform()->SetLocalScale(glm::vec3(0.0f));
            label->transform()->SetLocalEulerAngles(glm::vec3(0.0f));
        }
    for (auto* hidden : {_favoriteConfirmationObject.Get(), _earnedPoints.Get()})
        if (hidden) hidden->SetActive(false);
    if (auto* favorite = _favoriteButton.Get()) favorite->gameObject()->SetActive(false);
    // Locked until the total has been shown. The X button is not locked, so the user can still
    // leave early.
    if (auto* close = _closeButton.Get()) close->SetInteractable(false);
    platform::Screen::SetSleepTimeout(platform::SleepTimeout::SystemSetting);

    const std::string testAddress = TestAddress();
    // The test for an empty address matters: without it, an unset address would equal the empty
    // email of a missing profile, and the screen would leave at once.
    if ((!testAddress.empty() && Email() == testAddress) || !_routineData->UpdateHistorySuccess) {
        StartCoroutine(Co_LeaveNotSent());
        return;
    }
    // Set before the request, so that even an immediate answer finds it. It captures nothing and
    // writes only static flags, so it does not depend on this screen still existing. A failed
    // answer leaves the flags as they are.
    _chibiRuviHandler->OnGetGetChibiRuvisResponse = [](bool success, const std::string&) {
        if (!success) return;
        // The forced guide messages run again.
        HomeState::ChibiForcedPlayed = false;
        HomeState::ChibiForcedPlaying = false;
    };
    _chibiRuviHandler->GetChibiRuvis();

    if (_routineData->Success) {
        // With the bonus, EarnedPoints has to wait for OnBonusClosed. Otherwise the points start
        // now, with the larger top margin.
        if (_routineData->ConsecutiveWeeks == BonusPoints) {
            StartCoroutine(Co_ShowBonus());
        } else {
            EarnedPoints();
            SetRowsTopMargin(RowsTopMargin);
        }
        _routineData->CurrentMinutes = _routineData->SelectedMinutes;
        if (_notificationHandler) _notificationHandler->LogEvent("routineFinished_screen");
    } else {
        if (_notificationHandler) _notificationHandler->LogEvent("routineEndEarly_screen");
        StartCoroutine(Co_ShowMountainSheet());
    }
}

// Navigations and popups wait for the end of the showing frame: the signal that showed this
// screen is still reaching the other screens, and would hide what they opened.
platform::Coroutine RoutineEnd::Co_LeaveNotSent() {
    co_await platform::WaitForEndOfFrame();
    TimeoutFallback();
}

platform::Coroutine RoutineEnd::Co_ShowBonus() {
    co_await platform::WaitForEndOfFrame();
    platform::Ref<RoutineEnd> self(this);
    auto closed = [self] {
        if (self) self->OnBonusClosed();
    };
    // The same callback is given for both outcomes, so the points follow whichever one the popup
    // reports.
    ShowPopup(ScreenName::BonusPopup, closed, closed, "");
}

// Reads the padding, changes only the top and writes it back, so the other three sides keep their
// values.
void RoutineEnd::SetRowsTopMargin(float margin) {
    if (auto* content = _pointsContent.Get()) {
        auto padding = content->padding();
        padding.top = margin;
        content->SetPadding(padding);
    }
}

platform::Coroutine RoutineEnd::Co_ShowMountainSheet() {
    co_await platform::WaitForEndOfFrame();
    platform::Ref<RoutineEnd> self(this);
    // The first callback goes on to another routine, the second leaves through RateOrHome.
    ShowSheet(
        SheetType::MountainSheetPremium,
        [self] {
            if (self) self->GoToRoutineChoose();
        },
        [self] {
            if (self) self->RateOrHome();
        });
}

// IsActive comes first, because the click listeners ignore taps without it. The smaller margin of
// 70 instead of 100 goes with the fourth row that the bonus adds.
void RoutineEnd::OnBonusClosed() {
    IsActive = true;
    EarnedPoints();
    SetRowsTopMargin(RowsTopMarginAfterBonus);
}

// Starts a fresh run. Raising _pointsRun ends the timed steps of an earlier one, and the total and
// the stack are prepared now although they are seen only after the tap.
void RoutineEnd::EarnedPoints() {
    DestroyRows();
    ++_pointsRun;
    _tapped = false;
    if (auto* earned = _earnedPoints.Get()) earned->SetActive(true);
    // Back to the first frame of the idle state, since an earlier showing may have left the
    // animator where the Start trigger took it.
    if (auto* animator = _animation.Get()) animator->Play("Idle", 0, 0.0f);
    if (auto* panel = _panel1.Get()) panel->SetActive(true);
    if (auto* panel = _panel2.Get()) panel->SetActive(false);
    platform::Ref<RoutineEnd> self(this);
    if (auto* animation = _animation1.Get()) animation->PopUpInAnimmation([self] {
        if (self) self->AfterPane1();
    });
    if (auto* animator = _animation.Get())
        if (auto* pop = animator->GetComponent<PopUpInOutAnimation>()) pop->PopUpInAnimmation();

    const auto& data = *_routineData;
    // The back end's own total is not used: the total is the sum of the rows.
    // Each row is the back end's number, anywhere in the int range: the sum is taken wider.
    const long long total = static_cast<long long>(data.SelectedMinutes) + data.ChallengePoints + data.ConsecutiveDays +
                            data.ConsecutiveWeeks;
    // Example: 10 minutes, 5 challenge points, 3 days and 100 for the weeks give 118. Widening the
    // first operand is enough, because the additions run from left to right.
    if (auto* label = _totalLabel.Get()) label->SetText(std::to_string(total));

    std::vector<PointsPerFriend> rows;
    auto row = [](const std::string& key, int amount, bool check) {
        return PointsPerFriend{platform::Localization::Get(key), amount, check};
    };
    // The rows are listed in reverse of their showing, since a stack gives back the last one
    // first: minutes, challenge points, days, then the bonus if there is one.
    if (data.ConsecutiveWeeks == BonusPoints) rows.push_back(row("BonusPopup/7thbonus", data.ConsecutiveWeeks, false));
    // Zero days show the mark in place of a number.
    rows.push_back(row("Common/Consecutive days", data.ConsecutiveDays, data.ConsecutiveDays == 0));
    rows.push_back(row("RoutineEnd/Challengepoints", data.ChallengePoints, false));
    rows.push_back(row("RoutineEnd/Total minutes", data.SelectedMinutes, false));
    // Drops rows left over when an earlier showing was closed before all of them had played.
    _pointsStack = {};
    for (auto& each : rows) _pointsStack.push(each);
}

// The flag is read only now, after the pop-in, so the answer to the request made in Show may
// already have cleared it.
void RoutineEnd::AfterPane1() {
    StartStars(_stars1);
    if (HomeState::ChibiForcedPlayed) StartCoroutine(Co_GetChibi(GuideScreen));
}

void RoutineEnd::OnTapClicked() {
    // A second tap would restart the pop-in and with it another chain of rows, so only the first
    // tap of a showing counts.
    if (_tapped || !_panel1 || !_panel1->activeSelf()) return;
    _tapped = true;
    StopStars(_stars1);
    StopStars(_stars2);
    if (auto* panel = _panel1.Get()) panel->SetActive(false);
    if (auto* panel = _panel2.Get()) panel->SetActive(true);
    platform::Ref<RoutineEnd> self(this);
    if (auto* animation = _animation2.Get()) animation->PopUpInAnimmation([self] {
        if (self) self->AfterPanel2();
    });
    if (auto* animator = _animation.Get()) platform::Tween::LocalMoveY(animator->transform(), -30.0f, 1.0f);
}

// The run number is passed by value, which fixes the run this coroutine belongs to.
void RoutineEnd::AfterPanel2() { StartCoroutine(PlayVideo(_pointsRun)); }

platform::Coroutine RoutineEnd::PlayVideo(int run) {
    co_await platform::WaitForSeconds(FirstRowDelay);
    if (run != _pointsRun || _pointsStack.empty()) co_return;
    // Copied before the pop, because top() only gives a reference to the element that pop()
    // destroys.
    PointsPerFriend first = _pointsStack.top();
    _pointsStack.pop();
    StartCoroutine(Play(std::move(first), run));
}

// The counter is never reset, so names do not repeat: a first showing may make Row1 to Row3, the
// next one starts at Row4. Play later finds the Explode child by its name.
platform::GameObject* RoutineEnd::MakeRow(const PointsPerFriend& row) {
    auto* object = ViewBuilder::View(RowName + std::to_string(++_rowsMade), _friendsPanel.Get());
    ViewBuilder::Label("Name", object)->SetText(row.Name);
    ViewBuilder::Label("Amount", object)->SetText(row.Check ? "" : std::to_string(row.Amount));
    ViewBuilder::Picture("Mark", object)->gameObject()->SetActive(row.Check);
    ViewBuilder::View("Explode", object)->AddComponent<platform::Animator>(platform::AnimatorController::Load("animation/Explode.json"));
    return object;
}

// Each step first checks that the points it plays are still the ones shown: a later showing
// starts its own run.
platform::Coroutine RoutineEnd::Play(PointsPerFriend row, int run) {
    // The row data is held by value and the object by ref, because the row may be destroyed by
    // DestroyRows during the waits.
    platform::Ref<platform::GameObject> made(MakeRow(row));
    made->transform()->SetLocalScale(glm::vec3(1.5f));
    co_await platform::WaitForSeconds(RowPopTime);
    if (run != _pointsRun) co_return;
    if (made)
        if (auto* explode = made->FindChild("Explode")) explode->GetComponent<platform::Animator>()->SetTrigger("Explode");
    co_await platform::WaitForSeconds(RowExplodeTime);
    if (run != _pointsRun) co_return;
    // Each row takes 0.25 + 0.5 seconds and then starts the next one as a coroutine of its own.
    // Only the last row gets past this block, so the total is revealed once.
    if (!_pointsStack.empty()) {
        PointsPerFriend next = _pointsStack.top();
        _pointsStack.pop();
        StartCoroutine(Play(std::move(next), run));
        co_return;
    }
    if (auto* animator = _animation.Get()) animator->SetTrigger("Start");
    co_await platform::WaitForSeconds(BeforeTotalTime);
    if (run != _pointsRun) co_return;
    for (auto* label : {_totalLabel.Get(), _earnedPointsLabel.Get()})
        if (label) platform::Tween::Scale(label->transform(), 1.0f, TotalScaleTime);
    // 1080 degrees are three full turns, so the label ends upright.
    if (auto* total = _totalLabel.Get()) platform::Tween::LocalTurn(total->transform(), {0.0f, 0.0f, TotalTurnDegrees}, TotalTurnTime);
    // Counted from the start of the tweens above, so the punch begins while the two-second turn is
    // still running.
    co_await platform::WaitForSeconds(BeforePunchTime);
    if (run != _pointsRun) co_return;
    platform::Ref<RoutineEnd> self(this);
    // The buttons wait for the end of the punch. With three rows that is about 7 seconds after the
    // second panel has popped in: 1 + 3 × 0.75 + 2 + 0.8 + 1.
    if (auto* total = _totalLabel.Get())
        platform::Tween::PunchScale(total->transform(), glm::vec3(0.5f), PunchTime, 1, 1.0f).OnComplete([self] {
            if (self) self->StartsAnimation2();
        });
}

void RoutineEnd::StartsAnimation2() {
    if (auto* close = _closeButton.Get()) close->SetInteractable(true);
    // A routine of chosen minutes can be kept as a favourite; a replayed favourite already is one.
    const bool canBeKept = _routineData->SelectedMinutes != 0 && !_routineData->FavouriteRoutine;
    if (auto* favorite = _favoriteButton.Get()) favorite->gameObject()->SetActive(canBeKept);
    StartStars(_stars2);
}

void RoutineEnd::StartStars(std::vector<platform::Ref<StarScaleInScaleOut>>& stars) {
    for (auto& star : stars)
        if (star) star->StartScale(0.0f);
}

void RoutineEnd::StopStars(std::vector<platform::Ref<StarScaleInScaleOut>>& stars) {
    for (auto& star : stars)
        if (star) star->StopAnimation();
}

void RoutineEnd::DestroyRows() {
    auto* rows = _friendsPanel.Get();
    if (!rows) return;
    for (const auto& child : rows->children()) {
        // Hidden first, so that the row leaves the screen at once, whenever the destruction takes
        // effect.
        child->SetActive(false);
        platform::Object::Destroy(child.get());
    }
}

// Serves both the close button and the X. Raising the run number first keeps waiting steps from
// adding rows or tweens to a screen that is being left.
void RoutineEnd::OnCloseClicked() {
    ++_pointsRun;
    StopStars(_stars2);
    if (auto* earned = _earnedPoints.Get()) earned->SetActive(false);
    DestroyRows();
    OnBackClicked();
}

// The common exit for the buttons and for TimeoutFallback. It does not always lead home, since
// RateOrHome decides.
void RoutineEnd::OnBackClicked() {
    if (_notificationHandler)
        _notificationHandler->LogEvent(_routineData->Success ? "button_click_back_routine_successful"
                                                             : "button_click_back_routine_not_successful");
    HideLoading();
    RateOrHome();
}

std::optional<double> RoutineEnd::DaysSinceRating(const std::string& rateDate) {
    auto date = BackendDates::Parse(rateDate);
    if (!date) return std::nullopt;
    // Keeps fractions: 36 hours give 1.5. A date in the future gives a negative number, which
    // RateOrHome treats as not due.
    const std::chrono::duration<double, std::ratio<86400>> days = platform::Clock::UtcNow() - date->Utc();
    return days.count();
}

void RoutineEnd::RateOrHome() {
    const std::string key = Strings::RatingCount + Email();
    const int count = PlayerPrefs::GetInt(key, 0);
    // Without a readable date of the last prompt, the prompt is not due.
    const auto days = DaysSinceRating(_routineData->RateDate);
    if (!days) platform::Log::Warning("No readable date of the last rating prompt; the prompt is not due");
    // Needs more than 122 days and at least one earlier exit on the count. With a date 130 days
    // old and a count of 0, the first exit goes home and stores 1; the second goes to the rating
    // screen and stores 0.
    if (days && *days > RatingAfterDays && count >= 1) {
        GoToScreen(ScreenName::Rate);
        PlayerPrefs::SetInt(key, 0);
        return;
    }
    GoToScreen(ScreenName::Home, ScreenName::RoutineEnd);
    PlayerPrefs::SetInt(key, count + 1);
}

void RoutineEnd::GoToRoutineChoose() {
    // The minutes are put back to the account's last choice, or to 3 when none is stored, before
    // the choice screen opens.
    _routineData->SelectedMinutes = PlayerPrefs::GetInt(Strings::LastSelectedMinutes + Email(), MinutesWhenNoneStored);
    GoToScreen(ScreenName::RoutineChoose, ScreenName::RoutineEnd);
}

void RoutineEnd::GoToHome() { GoToScreen(ScreenName::Home, ScreenName::RoutineEnd); }

void RoutineEnd::TimeoutFallback() {
    // Leaves first and raises the error second, so the navigation does not come after the message
    // has opened.
    OnBackClicked();
    ShowError("ErrorPopup/PointsNotSent", ErrorTypes::PointsNotSent, true);
}

void RoutineEnd::OnFavoriteClicked() {
    platform::Ref<RoutineEnd> self(this);
    ShowPopup(
        ScreenName::FavoritesAdd,
        [self] {
            if (self) self->OnFavoritesSuccess();
        },
        nullptr, "");
}

// Swaps the button for the saved note. Show hides both again for the next routine.
void RoutineEnd::OnFavoritesSuccess() {
    if (auto* favorite = _favoriteButton.Get()) favorite->gameObject()->SetActive(false);
    if (auto* confirmation = _favoriteConfirmationObject.Get()) confirmation->SetActive(true);
}
