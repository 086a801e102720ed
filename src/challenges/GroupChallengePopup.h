/*
 * Declares the invitation screen, whose Show must receive the message before sharing or copying
 * has anything to send. The views are public fields filled by Build, and the services come from
 * Construct.
 */
#pragma once
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class GameObject;
class Text;
} // namespace platform
class IAnalyticsEvents;
class PopUpInOutAnimation;
class ProfileHandler;
struct ChallengeData;

// The invitation of a new challenge: share it or copy it, then (with notifications off) the offer
// to turn them on, then the list's Pending tab.
class GroupChallengePopup : public ScreenBase {
public:
    // Build gives the two button objects these names.
    inline static const std::string ShareName = "ShareInvite";
    inline static const std::string CopyName = "CopyInvite";
    // Seconds from Show to the shine on the share button.
    static constexpr float ShineDelay = 1.5f;

    static GroupChallengePopup* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnShareInviteClicked();
    void OnCopyInviteClicked();

    platform::Ref<platform::Text> _header;
    platform::Ref<platform::Text> _text;
    platform::Ref<platform::Button> _copyInviteButton;
    platform::Ref<platform::Button> _shareInviteButton;
    platform::Ref<PopUpInOutAnimation> _animation;
    // The exact text that is displayed, shared and copied, taken from the signal.
    std::string _inviteMessage;
    // Chooses between single and group wording in the header, the share subject and the copy
    // confirmation.
    bool single = false;

private:
    void GoToList();
    platform::Coroutine Co_Shine();

    std::shared_ptr<ChallengeData> _challengeData;
    std::shared_ptr<ProfileHandler> _profileHandler;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    // Kept so that a new Show can stop a shine still waiting.
    platform::CoroutineHandle _shine;
};
