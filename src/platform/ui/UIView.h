#pragma once
#include "platform/runtime/Component.h"
#include "platform/ui/Tweener.h"
#include "platform/ui/UiEvent.h"

#include <glm/glm.hpp>

namespace platform {

class CanvasGroup;

// A view container shown and hidden with an animation or at once. It works through the view
// group on its object (added when missing): shown means opacity 1 and touches taken; hidden
// means opacity 0 and none. The object stays active unless deactivateWhenHidden is set.
class UIView : public Component {
public:
    enum class State { Hidden, Showing, Visible, Hiding };
    enum class Animation { Fade, Scale, SlideFromLeft, SlideFromRight, SlideFromTop, SlideFromBottom };

    UiEvent<> onShowStarted;
    UiEvent<> onShown;
    UiEvent<> onHideStarted;
    UiEvent<> onHidden;

    UIView() = default;
    UIView(const UIView& other);

    void Show(bool instant = false);
    void Hide(bool instant = false);
    void InstantShow() { Show(true); }
    void InstantHide() { Hide(true); }

    State state() const { return _state; }
    bool isVisible() const { return _state == State::Visible || _state == State::Showing; }
    bool isShown() const { return _state == State::Visible; }
    bool isHidden() const { return _state == State::Hidden; }

    Animation showAnimation() const { return _showAnimation; }
    void SetShowAnimation(Animation animation) { _showAnimation = animation; }
    Animation hideAnimation() const { return _hideAnimation; }
    void SetHideAnimation(Animation animation) { _hideAnimation = animation; }
    float showDuration() const { return _showDuration; }
    void SetShowDuration(float seconds) { _showDuration = seconds; }
    float hideDuration() const { return _hideDuration; }
    void SetHideDuration(float seconds) { _hideDuration = seconds; }
    bool ignoreTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }
    bool deactivateWhenHidden() const { return _deactivateWhenHidden; }
    void SetDeactivateWhenHidden(bool deactivate) { _deactivateWhenHidden = deactivate; }
    // Starts shown (the default) or hidden when it wakes.
    bool startHidden() const { return _startHidden; }
    void SetStartHidden(bool hidden) { _startHidden = hidden; }

    CanvasGroup* canvasGroup();
    void Awake() override;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<UIView>(*this); }

private:
    void StopAnimation();
    void Finish(bool shown);
    // Where a slide starts or ends, from the view's resting place.
    glm::vec2 Offset(Animation animation) const;

    State _state = State::Visible;
    Animation _showAnimation = Animation::Fade;
    Animation _hideAnimation = Animation::Fade;
    float _showDuration = 0.3f;
    float _hideDuration = 0.3f;
    bool _ignoreTimeScale = false;
    bool _deactivateWhenHidden = false;
    bool _startHidden = false;
    bool _homeKnown = false;
    glm::vec2 _home{0.0f};
    Tweener _fade, _motion;
};

} // namespace platform
