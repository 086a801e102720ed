#pragma once
#include "home/Home.h"
#include "platform/anim/Animator.h"
#include "platform/media/Picture.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/ParticleSystem.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct GoalData;
struct ProfileData;

// The home screen's goal panel: a mountain with three milestone dots along a path, up to three
// flags for goals reached today, the goal text and a progress bar. A scene-bound call sets it up
// and starts it; it ends in the home screen's start-up chain.
class HomeWidget : public platform::Component {
public:
    static constexpr float HiddenY = 450.0f;
    static constexpr float ShownY = 292.0f;
    static constexpr float BehindMountainStartY = -64.0f;
    static constexpr float MountainStartY = -85.0f;
    static constexpr float MountainShownY = 8.9f;
    static constexpr float Step = 0.1f;
    static constexpr float ConfettiTime = 1.0f;
    static constexpr float TextHold = 2.0f;
    static constexpr float TextFade = 0.3f;
    // The path's fill at each milestone, and the progress each needs.
    static constexpr std::array<float, 3> LineTargets = {0.198f, 0.481f, 1.0f};
    static constexpr std::array<double, 3> Milestones = {0.0, 0.66, 1.0};

    static HomeWidget* Build(platform::GameObject* parent);

    void Start() override;
    void Update() override;

    void Set(std::shared_ptr<GoalData> goalData, Home* home, std::shared_ptr<ProfileData> profileData);
    void StartAnimation();
    void SetGoalScreen() {}

    // The stored key of today's celebrated goal: "GoalReachedPopUp" followed by the e-mail.
    std::string GoalKey() const;
    bool ConfettiPlaying() const { return _smallConfettiAnimation && _smallConfettiAnimation->isPlaying(); }
    bool AnimationDone() const { return _animationDone; }

    float PauseBetweenAnimation = 0.3f;

    platform::Ref<platform::Transform> _widget;
    std::vector<platform::Ref<platform::Image>> _widgetDots;
    // 0: milestone missed, 1: reached.
    std::vector<std::shared_ptr<platform::Picture>> _dotsSprite;
    platform::Ref<platform::Transform> _behindMountain;
    platform::Ref<platform::Transform> _mountain;
    platform::Ref<platform::Image> _whiteLine;
    std::vector<platform::Ref<platform::Animator>> _widgetFlags;
    platform::Ref<platform::Text> _widgetText1;
    platform::Ref<platform::Image> _widgetProgress;
    platform::Ref<platform::Text> _widgetText2;
    platform::Ref<platform::ParticleSystem> _smallConfettiAnimation;
    platform::Ref<platform::Button> _setGoalButton;

private:
    void Reset();
    platform::Coroutine Co_StartAnimation();
    platform::Coroutine Co_Dots();
    platform::Coroutine Co_Texts();
    platform::Coroutine Co_SwipeText();
    double Reached() const;

    platform::Ref<platform::Canvas> _canvas;
    platform::Ref<Home> _home;
    std::shared_ptr<GoalData> _goalData;
    std::shared_ptr<ProfileData> _profileData;
    platform::CoroutineHandle _swipeTextCoroutine;
    platform::CoroutineHandle _animation;
    std::string _text2Message;
    std::string _motivationalMessage;
    bool _animationDone = false;
};
