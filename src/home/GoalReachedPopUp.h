/*
 * Declares a popup screen that gets its shared data through shared_ptr members and reaches its
 * scene parts through Ref handles. Two coroutine handles are kept as members, so work that spans
 * several frames stays reachable from the other methods. The inline queries only read state and
 * can be called at any time.
 */
#pragma once
#include "platform/anim/Animator.h"
#include "platform/media/Picture.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/ParticleSystem.h"
#include "shell/screens/ScreenBase.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// Forward declarations are enough here because the header only holds shared_ptr members of these
// types. Code that reads their members has to include the full definitions.
class NotificationHandler;
struct GoalData;

// The goal-reached celebration: the mountain, its dots and the flag, a count up to the goal's
// minutes and confetti; it closes by itself.
class GoalReachedPopUp : public ScreenBase {
public:
    static constexpr float MountainTime = 0.5f;
    static constexpr float Step = 0.1f;
    static constexpr float FlagTime = 0.5f;
    static constexpr float CountStep = 0.05f;
    static constexpr float Text2Time = 0.5f;
    static constexpr float CloseDelay = 2.0f;
    static constexpr float ProgressTime = 0.5f;
    // Three rising values that end at 1.0. The size is part of the type, so adding a target means
    // changing the 3 as well.
    static constexpr std::array<float, 3> LineTargets = {0.145f, 0.5f, 1.0f};

    static GoalReachedPopUp* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void Start() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    // Closes without running the opener's callback.
    void StopAnimation();
    bool PopUpIsActive() const { return IsActive; }
    // The reference is tested first, so a popup without a particle system answers false instead of
    // calling through null.
    bool ConfettiPlaying() const { return _confettiAnimation && _confettiAnimation->isPlaying(); }

    std::vector<platform::Ref<platform::Image>> _dots;
    std::vector<std::shared_ptr<platform::Picture>> _dotsSprite;
    platform::Ref<platform::Transform> _mountain;
    platform::Ref<platform::Image> _whiteLine;
    platform::Ref<platform::GameObject> _flags;
    platform::Ref<platform::Text> _text1;
    platform::Ref<platform::Image> _progress;
    platform::Ref<platform::Text> _text2;
    platform::Ref<platform::Animator> _flagAnimator;
    platform::Ref<platform::GameObject> _canvasLayer3;
    platform::Ref<platform::ParticleSystem> _confettiAnimation;

private:
    void ScaleDown(float to);
    void Close(bool runCallback);
    platform::Coroutine Co_Mountain();
    platform::Coroutine Co_CountUp();

    platform::Ref<platform::Canvas> _canvas;
    std::shared_ptr<GoalData> _goalData;
    std::shared_ptr<NotificationHandler> _notificationHandler;
    Action _okCallback;
    platform::CoroutineHandle _mountainRoutine;
    platform::CoroutineHandle _countRoutine;
};
