/*
 * Draws the progress towards a minutes goal as an animated mountain panel with a path, dots,
 * flags, texts and a bar. Set supplies the data, then StartAnimation resets the parts and raises
 * the panel, after which Co_Dots and Co_Texts run side by side. Both work from the ratio given by
 * Reached, where 1.0 means the goal is met. They also share a stored preference under GoalKey that
 * marks a reached goal as already shown. Co_Texts finishes by either storing that mark or handing
 * control back to the home screen.
 */
#include "home/HomeWidget.h"

#include "backend/GoalData.h"
#include "backend/ProfileData.h"
#include "home/GoalParts.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Tween.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/Strings.h"

#include <algorithm>
#include <cmath>

namespace {

void ScaleTo(platform::Component* part, float scale, float time) {
    if (part) platform::Tween::Scale(part->transform(), scale, time);
}

// The search resumes after the inserted text, so a replacement that itself contains the pattern is
// not expanded again. The pattern must not be empty, or the loop would never end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

HomeWidget* HomeWidget::Build(platform::GameObject* parent) {
    auto* panel = ViewBuilder::View("GoalWidget", parent);
    auto* widget = panel->AddComponent<HomeWidget>();
    widget->_widget = panel->transform();
    widget->_behindMountain = ViewBuilder::Picture("BehindMountain", panel)->transform();
    widget->_mountain = ViewBuilder::Picture("Mountain", panel)->transform();
    widget->_whiteLine = ViewBuilder::Picture("Path", panel);
    // The path is revealed through its fill amount, which needs the filled image type. The
    // progress bar is set up the same way.
    widget->_whiteLine->SetType(platform::Image::Type::Filled);
    for (int i = 1; i <= 3; ++i) widget->_widgetDots.emplace_back(ViewBuilder::Picture("Dot" + std::to_string(i), panel));
    // The order matters: Co_Dots takes index 0 for a missed milestone and index 1 for a reached
    // one.
    for (const char* name : {"MilestoneMissed", "MilestoneReached"}) {
        auto sprite = std::make_shared<platform::Picture>();
        sprite->Name = name;
        widget->_dotsSprite.push_back(std::move(sprite));
    }
    for (int i = 1; i <= 3; ++i) {
        auto* flag = ViewBuilder::Picture("Flag" + std::to_string(i), panel)->gameObject();
        widget->_widgetFlags.emplace_back(flag->AddComponent<platform::Animator>(goalparts::FlagController()));
    }
    widget->_widgetText1 = ViewBuilder::Label("Text1", panel);
    widget->_widgetProgress = ViewBuilder::Picture("Progress", panel);
    widget->_widgetProgress->SetType(platform::Image::Type::Filled);
    widget->_widgetText2 = ViewBuilder::Label("Text2", panel);
    widget->_smallConfettiAnimation = ViewBuilder::View("Confetti", panel)->AddComponent<platform::ParticleSystem>();
    widget->_setGoalButton = ViewBuilder::BouncyButton("SetGoal", panel);
    return widget;
}

// Call this before StartAnimation, since the coroutines read the goal when they begin. A null goal
// counts as zero progress.
void HomeWidget::Set(std::shared_ptr<GoalData> goalData, Home* home, std::shared_ptr<ProfileData> profileData) {
    _goalData = std::move(goalData);
    _home = home;
    _profileData = std::move(profileData);
}

// The email is part of the key, so accounts sharing a device keep separate marks. Without a
// profile the key is the bare prefix.
std::string HomeWidget::GoalKey() const {
    return Strings::GoalReachedPopUp + (_profileData ? _profileData->email : std::string());
}

// The ratio is not capped: 2.0 stands for twice the goal, and callers clamp it where they need to.
double HomeWidget::Reached() const { return _goalData ? _goalData->goal_reached : 0.0; }

void HomeWidget::Start() {
    // Started in the frame it was made: the entrance has begun already.
    if (!_animation.IsRunning()) {
        // The mountains get their low starting heights here and not in Reset, so a replayed
        // entrance finds them wherever the previous one left them.
        Reset();
        for (auto [part, y] : {std::pair{_behindMountain.Get(), BehindMountainStartY},
                               std::pair{_mountain.Get(), MountainStartY}})
            if (part) {
                auto at = part->localPosition();
                part->SetLocalPosition({at.x, y, at.z});
            }
    }
    _canvas = GetComponentInParent<platform::Canvas>();
    platform::Ref<HomeWidget> self(this);
    if (auto* button = _setGoalButton.Get()) button->onClick.AddListener([self] {
        if (self) self->SetGoalScreen();
    });
}

// Puts the parts back to their hidden state. Tweens on the path, texts, bar and panel are killed
// before their values are set, because a running tween would overwrite the reset on its next step.
void HomeWidget::Reset() {
    if (auto* line = _whiteLine.Get()) {
        platform::Tween::Kill(line);
        line->SetFillAmount(0.0f);
    }
    for (auto& dot : _widgetDots)
        if (dot) dot->transform()->SetLocalScale(glm::vec3(0.0f));
    for (auto& flag : _widgetFlags)
        if (flag) flag->transform()->SetLocalScale(glm::vec3(0.0f));
    for (auto* text : {_widgetText1.Get(), _widgetText2.Get()})
        if (text) {
            platform::Tween::Kill(text);
            text->SetText("");
            text->transform()->SetLocalScale(glm::vec3(0.0f));
        }
    if (auto* progress = _widgetProgress.Get()) {
        platform::Tween::Kill(progress);
        progress->SetFillAmount(0.0f);
    }
    if (auto* widget = _widget.Get()) {
        platform::Tween::Kill(widget);
        auto at = widget->localPosition();
        // Only the height changes; x and z keep the values from the layout.
        widget->SetLocalPosition({at.x, HiddenY, at.z});
    }
}

void HomeWidget::Update() {
    auto* home = _home.Get();
    // Co_Dots keeps the confetti on for ConfettiTime, so this check ends it early when the user
    // leaves the home screen.
    if (home && !home->HomeScreenActive() && ConfettiPlaying()) goalparts::ConfettiOff(_canvas.Get(), _smallConfettiAnimation.Get());
}

void HomeWidget::StartAnimation() {
    _animationDone = false;
    // The running entrance is stopped before the reset, so it cannot start further moves on parts
    // that were just put back.
    if (_animation.IsRunning()) StopCoroutine(_animation);
    Reset();
    _animation = StartCoroutine(Co_StartAnimation());
}

// Each wait equals the duration of the move before it, so the panel, the back mountain and the
// front mountain arrive one after another. That takes 0.7 seconds, followed by
// PauseBetweenAnimation. The coroutine then ends without waiting for the two it starts.
platform::Coroutine HomeWidget::Co_StartAnimation() {
    if (auto* widget = _widget.Get()) platform::Tween::LocalMoveY(widget, ShownY, 0.3f);
    co_await platform::WaitForSeconds(0.3f);
    if (auto* behind = _behindMountain.Get()) platform::Tween::LocalMoveY(behind, MountainShownY, 0.2f);
    co_await platform::WaitForSeconds(0.2f);
    if (auto* mountain = _mountain.Get()) platform::Tween::LocalMoveY(mountain, MountainShownY, 0.2f);
    co_await platform::WaitForSeconds(0.2f);
    co_await platform::WaitForSeconds(PauseBetweenAnimation);
    StartCoroutine(Co_Dots());
    StartCoroutine(Co_Texts());
}

// Each milestone takes two steps: the path grows first, then the dot pops up. The ratio is read
// once, so a goal that changes during the run shows only at the next entrance.
platform::Coroutine HomeWidget::Co_Dots() {
    const double r = Reached();
    for (std::size_t i = 0; i < Milestones.size(); ++i) {
        // The first milestone must be exceeded, while later ones count as soon as they are met
        // exactly.
        const bool reached = i == 0 ? r > Milestones[i] : r >= Milestones[i];
        if (auto* line = _whiteLine.Get()) {
            // A missed later milestone leaves the path at the last reached target; only a missed
            // first one sets it to empty.
            if (reached) platform::Tween::FillAmount(line, LineTargets[i], Step);
            else if (i == 0) platform::Tween::FillAmount(line, 0.0f, Step);
        }
        co_await platform::WaitForSeconds(Step);
        if (i < _widgetDots.size())
            if (auto* dot = _widgetDots[i].Get()) {
                if (_dotsSprite.size() > 1) dot->SetSprite(_dotsSprite[reached ? 1 : 0]);
                ScaleTo(dot, 1.0f, Step);
            }
        co_await platform::WaitForSeconds(Step);
    }
    const std::string key = GoalKey();
    // Falling below the goal removes the mark, so reaching it again counts as a first time.
    if (r < 1.0) platform::PlayerPrefs::DeleteKey(key);
    auto* home = _home.Get();
    // Confetti needs the mark to be stored by now. Co_Texts, running alongside, stores it one Step
    // plus one second after its own start.
    if (platform::PlayerPrefs::HasKey(key) && home && home->HomeScreenActive()) {
        goalparts::ConfettiOn(_canvas.Get(), _smallConfettiAnimation.Get());
        co_await platform::WaitForSeconds(ConfettiTime);
        goalparts::ConfettiOff(_canvas.Get(), _smallConfettiAnimation.Get());
    }
    // One flag for each full multiple of the goal, limited to the flags built: 2.7 gives two, 5.0
    // gives three, and a negative ratio gives none.
    const int flags = std::min(static_cast<int>(std::floor(std::max(r, 0.0))), static_cast<int>(_widgetFlags.size()));
    for (int i = 0; i < flags; ++i) {
        if (auto* flag = _widgetFlags[i].Get()) {
            ScaleTo(flag, 1.0f, Step);
            flag->Play(goalparts::FlagIdle);
        }
        co_await platform::WaitForSeconds(Step);
    }
}

platform::Coroutine HomeWidget::Co_Texts() {
    using platform::Localization;
    const double r = Reached();
    const int current = _goalData ? _goalData->current_minutes : 0;
    const int goal = _goalData ? _goalData->set_goal : 0;
    const std::string minutes = " " + Localization::Get("Home/minutes");
    if (auto* text = _widgetText1.Get()) {
        // A met goal shows the minutes done; otherwise the text shows the minutes aimed for.
        text->SetText(r >= 1.0 ? Localization::Get("ChallengeList/Completed") + ": " + std::to_string(current) + minutes
                               : Localization::Get("HomeWidgget/TodayGoal") + ": " + std::to_string(goal) + minutes);
        ScaleTo(text, 1.0f, Step);
    }
    // The bar is capped at full, so a ratio of 2.5 looks the same as 1.0.
    if (auto* progress = _widgetProgress.Get())
        platform::Tween::FillAmount(progress, static_cast<float>(std::min(r, 1.0)), 0.3f);
    // The alternating text loop never ends by itself. Without this stop, a second run would leave
    // two loops fading the same label.
    if (_swipeTextCoroutine.IsRunning()) StopCoroutine(_swipeTextCoroutine);
    _swipeTextCoroutine = {};
    auto* text2 = _widgetText2.Get();
    if (r < 1.0) {
        // The placeholder becomes the minutes still missing: a goal of 20 with 5 done shows 15.
        _text2Message = Replace(Localization::Get("HomeWidgget/NotReachedGoal"), "{0}", std::to_string(goal - current));
        if (text2) text2->SetText(_text2Message);
        // The encouragement depends on whether any minutes have been done today or the count is
        // still zero.
        _motivationalMessage = Localization::Get(current != 0 ? "Home/YouReAlmost" : "Home/TimeTo");
        _swipeTextCoroutine = StartCoroutine(Co_SwipeText());
    } else if (text2) {
        // Tested from the highest down, so 3.4 picks the third message and everything from 4.0 up
        // shares the last.
        const char* key = r >= 4.0   ? "HomeWidgget/ReachedGoal4"
                          : r >= 3.0 ? "HomeWidgget/ReachedGoal3"
                          : r >= 2.0 ? "HomeWidgget/ReachedGoal2"
                                     : "HomeWidgget/ReachedGoal";
        platform::LocalizedLabel::Bind(text2, key);
    }
    if (text2) {
        ScaleTo(text2, 1.0f, Step);
        // A stopped text loop may have left the label faded out, and Reset does not restore its
        // opacity.
        platform::Tween::Fade(text2, 1.0f, Step);
    }
    co_await platform::WaitForSeconds(Step);
    co_await platform::WaitForSeconds(1.0f);
    const std::string key = GoalKey();
    auto* home = _home.Get();
    _animationDone = true;
    if (r < 1.0) platform::PlayerPrefs::DeleteKey(key);
    if (r >= 1.0 && !platform::PlayerPrefs::HasKey(key) && home && home->HomeScreenActive()) {
        // The first show of a reached goal stores it; the home chain goes on from its sheet.
        platform::PlayerPrefs::SetInt(key, 1);
        co_return;
    }
    // Reached when the goal is unmet, was already marked, or the home screen is inactive. In the
    // inactive case no mark is written, so a later entrance can still treat the goal as newly
    // reached.
    if (home) home->AfterHomeScreenAnimation();
}

// Alternates the second label between the remaining minutes and the encouragement until stopped.
// It begins with a hold because Co_Texts has already set the first message.
platform::Coroutine HomeWidget::Co_SwipeText() {
    auto* text = _widgetText2.Get();
    if (!text) co_return;
    while (true) {
        co_await platform::WaitForSeconds(TextHold);
        for (const std::string* message : {&_motivationalMessage, &_text2Message}) {
            platform::Tween::Fade(text, 0.0f, TextFade);
            co_await platform::WaitForSeconds(TextFade);
            // The text is swapped only once the label is fully transparent, so the change itself
            // is not seen.
            text->SetText(*message);
            platform::Tween::Fade(text, 1.0f, TextFade);
            co_await platform::WaitForSeconds(TextFade);
            // Holds the encouragement on screen; the other message gets its hold at the top of the
            // outer loop.
            if (message == &_motivationalMessage) co_await platform::WaitForSeconds(TextHold);
        }
    }
}
