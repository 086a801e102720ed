#pragma once
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UIView.h"
#include "shell/screens/ScreenBase.h"

#include <glm/glm.hpp>

#include <string>

namespace platform {
class GameObject;
}

// A page of the sliding intro carousel: its content moves between a left and a right view
// container, whose own show and hide animations give the direction of the slide.
class OnBoardingCarouselPage : public ScreenBase {
public:
    inline static const std::string ContentName = "Content";
    inline static const std::string LeftViewName = "Left";
    inline static const std::string RightViewName = "Right";
    static constexpr float SlideSeconds = 0.3f;

    void Awake() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;

    bool ContentInLeftView() const;

    platform::Ref<platform::UIView> _uIViewLeft;
    platform::Ref<platform::UIView> _uIViewRight;
    platform::GameObject* _content = nullptr;

protected:
    // The page's own views, built into the content.
    virtual void BuildContent() {}
    // Where the content enters on showing: the left container or the right one, and its local position.
    virtual bool EntersLeft(ScreenName previous) const { return (void)previous, false; }
    virtual glm::vec3 EnterPosition() const { return glm::vec3(0.0f); }
    virtual void OnShown() {}

    void PutContentIn(bool left, const glm::vec3& position);
    // The content into one container, both hide with their animation, and 0.3 s later the move.
    void LeaveTo(bool left, ScreenName target, ScreenName previous);

private:
    platform::Coroutine Co_Go(ScreenName target, ScreenName previous);
};
