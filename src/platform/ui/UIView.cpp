/*
 * Moves a view between shown and hidden. Show and Hide both stop the running tweens, enter a
 * passing state and raise their started event, then either call Finish at once or leave that to
 * the completion of a fade. A scale or slide may run beside the fade but does not decide when the
 * transition ends. Listeners may call Show or Hide themselves, so the state is compared again
 * after events before work goes on.
 */
#include "platform/ui/UIView.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Tween.h"

namespace platform {

// Copies the settings only. Tween handles share their tween, so a copied handle would let the
// clone stop the original's animation; state, home position and listeners start fresh as well.
UIView::UIView(const UIView& other)
    : Component(other), _showAnimation(other._showAnimation), _hideAnimation(other._hideAnimation),
      _showDuration(other._showDuration), _hideDuration(other._hideDuration),
      _ignoreTimeScale(other._ignoreTimeScale), _deactivateWhenHidden(other._deactivateWhenHidden),
      _startHidden(other._startHidden) {}

CanvasGroup* UIView::canvasGroup() {
    CanvasGroup* group = GetComponent<CanvasGroup>();
    return group ? group : gameObject()->AddComponent<CanvasGroup>();
}

void UIView::Awake() {
    // The home position is taken once. Reading it again later could pick up a place in the middle
    // of a slide.
    if (auto* rect = dynamic_cast<RectTransform*>(transform()); rect && !_homeKnown) {
        _home = rect->anchoredPosition();
        _homeKnown = true;
    }
    if (_startHidden && _state == State::Visible) Hide(true);
}

glm::vec2 UIView::Offset(Animation animation) const {
    // Slides cover one full view size, with y pointing up: a 300 by 200 view gives (-300, 0) from
    // the left and (0, 200) from the top. Fade, Scale and a view without a RectTransform give no
    // offset.
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    const glm::vec2 size = rect ? rect->rect().size() : glm::vec2(0.0f);
    switch (animation) {
    case Animation::SlideFromLeft: return {-size.x, 0.0f};
    case Animation::SlideFromRight: return {size.x, 0.0f};
    case Animation::SlideFromTop: return {0.0f, size.y};
    case Animation::SlideFromBottom: return {0.0f, -size.y};
    default: return glm::vec2(0.0f);
    }
}

void UIView::StopAnimation() {
    // Killed without completing, so an interrupted fade does not call Finish for the transition
    // being abandoned.
    _fade.Kill();
    _motion.Kill();
}

void UIView::Finish(bool shown) {
    // Set before the events, so listeners see the final state.
    _state = shown ? State::Visible : State::Hidden;
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) {
        rect->SetAnchoredPosition(_home);
        rect->SetLocalScale(glm::vec3(1.0f));
    }
    CanvasGroup* group = canvasGroup();
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(shown);
    group->SetInteractable(shown);
    if (shown) onShown.Invoke();
    else {
        onHidden.Invoke();
        // An onHidden listener may have called Show; without the second test the view would be
        // switched off while it is showing.
        if (_deactivateWhenHidden && _state == State::Hidden) gameObject()->SetActive(false);
    }
}

void UIView::Show(bool instant) {
    StopAnimation();
    if (!_homeKnown) Awake();
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    _state = State::Showing;
    onShowStarted.Invoke();
    if (_state != State::Showing) return; // a listener changed course
    CanvasGroup* group = canvasGroup();
    // Input is taken from the start of the show, not from its end; Hide likewise gives it up at
    // its start.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
    if (instant || _showDuration <= 0.0f) {
        Finish(true);
        return;
    }
    auto* rect = dynamic_cast<RectTransform*>(transform());
    // Showing begins from 0 even when it interrupts a half-done hide, whereas Hide fades from the
    // opacity it finds.
    group->SetAlpha(0.0f);
    _fade = Tween::Fade(group, 1.0f, _showDuration).SetUpdate(_ignoreTimeScale).OnComplete([this] { Finish(true); });
    if (rect && _showAnimation == Animation::Scale) {
        rect->SetLocalScale(glm::vec3(0.0f));
        _motion = Tween::Scale(rect, 1.0f, _showDuration).SetUpdate(_ignoreTimeScale);
    } else if (rect && _showAnimation != Animation::Fade) {
        // With home x at 20 and a width of 300, SlideFromLeft starts at -280 and travels back to
        // 20.
        rect->SetAnchoredPosition(_home + Offset(_showAnimation));
        _motion = Tween::AnchorPos(rect, _home, _showDuration).SetUpdate(_ignoreTimeScale);
    }
}

void UIView::Hide(bool instant) {
    StopAnimation();
    if (!_homeKnown) Awake();
    _state = State::Hiding;
    onHideStarted.Invoke();
    if (_state != State::Hiding) return;
    CanvasGroup* group = canvasGroup();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    // An animation on an object inactive in the hierarchy could not be seen, so the view goes
    // straight to hidden.
    if (instant || _hideDuration <= 0.0f || !gameObject()->activeInHierarchy()) {
        Finish(false);
        return;
    }
    auto* rect = dynamic_cast<RectTransform*>(transform());
    _fade = Tween::Fade(group, 0.0f, _hideDuration).SetUpdate(_ignoreTimeScale).OnComplete([this] { Finish(false); });
    // A slide leaves towards the side it is named after: SlideFromLeft moves the view out to the
    // left.
    if (rect && _hideAnimation == Animation::Scale)
        _motion = Tween::Scale(rect, 0.0f, _hideDuration).SetUpdate(_ignoreTimeScale);
    else if (rect && _hideAnimation != Animation::Fade)
        _motion = Tween::AnchorPos(rect, _home + Offset(_hideAnimation), _hideDuration).SetUpdate(_ignoreTimeScale);
}

} // namespace platform
