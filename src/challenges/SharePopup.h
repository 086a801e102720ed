/*
 * Declares the popup screen, whose parts are created by the static Build and whose shared data
 * arrives later through Construct. Button handlers are public, so they can be called without a
 * real press.
 */
#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class GameObject;
class Text;
} // namespace platform
class PopUpInOutAnimation;
struct ChallengeData;

// A small invitation popup with a copy button, reachable as a screen.
class SharePopup : public ScreenBase {
public:
    // Build gives the buttons these object names, so code that looks them up by name should use
    // the constants.
    inline static const std::string CopyName = "CopyInvite";
    inline static const std::string OkName = "Ok";

    static SharePopup* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnCopyInviteClicked();
    void OkClicked();

    platform::Ref<platform::Button> _copyInviteButton;
    platform::Ref<platform::Button> _okButton;
    platform::Ref<platform::Text> _header;
    platform::Ref<platform::Text> _text;
    platform::Ref<PopUpInOutAnimation> _animation;
    std::string _inviteMessage;

private:
    // Empty until Construct resolves it; OnBackClicked uses it without a null check.
    std::shared_ptr<ChallengeData> _challengeData;
    ::ScreenName _previousScreen = ::ScreenName::Intro;
};
