#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Button;
class GameObject;
class Text;
} // namespace platform
class PopUpInOutAnimation;
class StarScaleInScaleOut;

// The small card under the challenge list that announces the outcome of a row action.
class ChallengeInfoPopup : public platform::Component {
public:
    static constexpr int StarCount = 3;
    inline static const std::string CloseName = "CardClose";
    inline static const std::string BackName = "CardBack";

    // Adds the card to its object and builds its views.
    static ChallengeInfoPopup* Build(platform::GameObject& card);

    // Sets the texts and whether the stars twinkle once the card has popped in.
    void Init(const std::string& text, const std::string& headerText, bool accepted);
    void StartAnimation();
    // The close and back buttons: the callback runs once per closing, then the card goes.
    void Close();
    void OnEnable() override;
    void OnDisable() override;

    const std::string& Text() const { return _text; }
    const std::string& HeaderText() const { return _headerText; }
    bool Accepted() const { return _accepted; }

    std::function<void()> CloseCallback;

    platform::Ref<platform::Text> _headerLabel;
    platform::Ref<platform::Text> _textLabel;
    platform::Ref<platform::Button> _closeButton;
    platform::Ref<platform::Button> _backButton;
    platform::Ref<platform::GameObject> _blur;
    platform::Ref<PopUpInOutAnimation> _animation;
    std::vector<platform::Ref<StarScaleInScaleOut>> _stars;

private:
    void AfterPopIn();

    std::string _text;
    std::string _headerText;
    bool _accepted = false;
};
