/*
 * Plays a timed goal celebration: a mountain grows, a line fills past its dots, a flag rises, and
 * the minutes count up beside a filling progress picture. Show resets the parts through ScaleDown
 * and starts Co_Mountain, which starts Co_CountUp at its end; that one closes the popup by itself.
 * Tweens do the movement while the coroutines wait for matching times, so a duration is shared by
 * a tween and its wait. OnBackClicked and StopAnimation both end in Close and differ only in
 * whether the confirm callback runs.
 */
#include "home/GoalReachedPopUp.h"

#include "backend/GoalData.h"
#include "home/GoalParts.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/ui/Tween.h"
#include "platform/wiring/DiContainer.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ViewBuilder.h"

GoalReachedPopUp* GoalReachedPopUp::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<GoalReachedPopUp>();
    popup->_mountain = ViewBuilder::Picture("Mountain", &view)->transform();
    popup->_whiteLine = ViewBuilder::Picture("Path", &view);
    // The line and the progress picture are animated through their fill amount, so they are given
    // the Filled type.
    popup->_whiteLine->SetType(platform::Image::Type::Filled);
    for (int i = 1; i <= 3; ++i) popup->_dots.emplace_back(ViewBuilder::Picture("Dot" + std::to_string(i), &view));
    // The order matters: Co_Mountain takes index 1 as the picture of a reached dot.
    for (const char* name : {"MilestoneMissed", "MilestoneReached"}) {
        auto sprite = std::make_shared<platform::Picture>();
        sprite->Name = name;
        popup->_dotsSprite.push_back(std::move(sprite));
    }
    auto* flag = ViewBuilder::Picture("Flag", &view)->gameObject();
    popup->_flags = flag;
    popup->_flagAnimator = flag->AddComponent<platform::Animator>(goalparts::FlagController());
    popup->_text1 = ViewBuilder::Label("Minutes", &view);
    popup->_progress = ViewBuilder::Picture("Progress", &view);
    popup->_progress->SetType(platform::Image::Type::Filled);
    popup->_text2 = ViewBuilder::Label("Text", &view);
    platform::LocalizedLabel::Bind(popup->_text2, "HomeWidgget/ReachedGoal");
    popup->_canvasLayer3 = ViewBuilder::View("ConfettiLayer", &view);
    popup->_confettiAnimation = popup->_canvasLayer3->AddComponent<platform::ParticleSystem>();
    popup->_canvasLayer3->SetActive(false);
    return popup;
}

// The goal data is required, as Show and Co_CountUp use it without a test. The notification
// handler is optional and is tested before use.
void GoalReachedPopUp::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _goalData = container.Resolve<GoalData>();
    _notificationHandler = container.TryResolve<NotificationHandler>();
}

void GoalReachedPopUp::Start() {
    _canvas = GetComponentInParent<platform::Canvas>();
    if (auto* flag = _flags.Get()) flag->SetActive(false);
    ScaleDown(0.0f);
}

// Returns the parts to their state before the animation. Given 0, as by the callers in this file,
// it sets the scale at once instead of tweening. Tweens are killed first, because one still
// running would write its own value over the reset.
void GoalReachedPopUp::ScaleDown(float to) {
    if (auto* text = _text1.Get()) text->SetText("");
    for (platform::Transform* part : {_flags ? _flags->transform() : nullptr, _mountain.Get(),
                                      _text2 ? _text2->transform() : nullptr}) {
        if (!part) continue;
        platform::Tween::Kill(part);
        if (to <= 0.0f) part->SetLocalScale(glm::vec3(to));
        else platform::Tween::Scale(part, to, to);
    }
    for (auto* fill : {_progress.Get(), _whiteLine.Get()})
        if (fill) {
            platform::Tween::Kill(fill);
            fill->SetFillAmount(0.0f);
        }
    for (auto& dot : _dots)
        if (dot) {
            platform::Tween::Kill(dot->transform());
            dot->transform()->SetLocalScale(glm::vec3(0.0f));
        }
}

void GoalReachedPopUp::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _okCallback = gotoScreenSignal.ConfirmCallback;
    // A routine left from an earlier showing would go on scaling parts and counting into this one.
    // There are two handles because Co_CountUp runs as a routine of its own.
    for (auto* routine : {&_mountainRoutine, &_countRoutine})
        if (routine->IsRunning()) StopCoroutine(*routine);
    ScaleDown(0.0f);
    // The layer carries the particle system, so it is activated before the confetti is told to
    // play.
    if (auto* layer = _canvasLayer3.Get()) layer->SetActive(true);
    goalparts::ConfettiOn(_canvas.Get(), _confettiAnimation.Get());
    if (_notificationHandler) _notificationHandler->LogEvent("goal_reached_popup", "minutes", _goalData->time_by_day);
    _mountainRoutine = StartCoroutine(Co_Mountain());
}

platform::Coroutine GoalReachedPopUp::Co_Mountain() {
    if (auto* mountain = _mountain.Get()) platform::Tween::Scale(mountain, 1.0f, MountainTime);
    co_await platform::WaitForSeconds(MountainTime);
    // Each target takes two Steps: the line fills to it during the first, then the dot with the
    // same index grows during the second. Targets beyond the number of dots still move the line.
    for (std::size_t i = 0; i < LineTargets.size(); ++i) {
        if (auto* line = _whiteLine.Get()) platform::Tween::FillAmount(line, LineTargets[i], Step);
        co_await platform::WaitForSeconds(Step);
        if (i < _dots.size())
            if (auto* dot = _dots[i].Get()) {
                if (_dotsSprite.size() > 1) dot->SetSprite(_dotsSprite[1]);
                platform::Tween::Scale(dot->transform(), 1.0f, Step);
            }
        co_await platform::WaitForSeconds(Step);
    }
    if (auto* flag = _flags.Get()) {
        // Start and the end of Co_CountUp leave the flag inactive, so it is activated before its
        // animation and scaling begin.
        flag->SetActive(true);
        if (auto* animator = _flagAnimator.Get()) animator->Play(goalparts::FlagIdle);
        platform::Tween::Scale(flag->transform(), 1.0f, FlagTime);
    }
    co_await platform::WaitForSeconds(FlagTime);
    // The count runs in its own routine, so the progress fill starts alongside it and not after
    // it.
    _countRoutine = StartCoroutine(Co_CountUp());
    if (auto* progress = _progress.Get()) platform::Tween::FillAmount(progress, 1.0f, ProgressTime);
}

platform::Coroutine GoalReachedPopUp::Co_CountUp() {
    const std::string minutes = " " + platform::Localization::Get("Home/minutes");
    // Counts from 1 up to the goal, one number per CountStep: a goal of 30 ends on 30 after 30
    // waits. With 0 or less the loop is skipped, the number stays blank and the second text
    // follows at once.
    for (long long i = 1; i <= _goalData->time_by_day; ++i) {
        if (auto* text = _text1.Get()) text->SetText(std::to_string(i) + minutes);
        co_await platform::WaitForSeconds(CountStep);
    }
    if (auto* text = _text2.Get()) platform::Tween::Scale(text->transform(), 1.0f, Text2Time);
    co_await platform::WaitForSeconds(CloseDelay);
    // Closes as a back press would, so the confirm callback also runs when the user does nothing.
    OnBackClicked();
    if (auto* flag = _flags.Get()) flag->SetActive(false);
}

void GoalReachedPopUp::OnBackClicked() { Close(true); }

void GoalReachedPopUp::StopAnimation() { Close(false); }

// Resets the parts and ends the showing. The callback leaves the member before it is called, so a
// second Close finds none and a callback set while it runs is kept. When runCallback is false it
// is dropped without being called.
void GoalReachedPopUp::Close(bool runCallback) {
    goalparts::ConfettiOff(_canvas.Get(), _confettiAnimation.Get());
    if (auto* layer = _canvasLayer3.Get()) layer->SetActive(false);
    ScaleDown(0.0f);
    IsActive = false;
    auto callback = std::move(_okCallback);
    _okCallback = nullptr;
    if (runCallback && callback) callback();
    PlayHideAnimation(true);
}
