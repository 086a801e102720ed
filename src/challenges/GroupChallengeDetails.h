#pragma once
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class Text;
} // namespace platform
class AppNotificationsHandler;
class GroupChallengeUser;
class IAnalyticsEvents;
struct ChallengeData;
struct ChallengeItem;

// One group challenge in detail: a row for each member who answered (the user first), each with a
// nudge for a member who may be nudged; a finished one offers a rematch.
class GroupChallengeDetails : public ScreenBase {
public:
    static constexpr float RematchShineDelay = 1.0f;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void RematchGroup();
    int ChallengeId() const { return _challengeId; }
    const std::vector<platform::Ref<GroupChallengeUser>>& Rows() const { return _members; }

    platform::Ref<platform::Text> _challengeName, _summary0Label, _summary1Label;
    platform::Ref<platform::GameObject> _userPrefab, _userContainer;
    platform::Ref<platform::Button> _rematchButton;
    platform::Ref<platform::GameObject> _rematchHelper;

private:
    void DestroyRows();
    platform::Coroutine Co_BackToList();

    std::shared_ptr<ChallengeData> _challengeData;
    std::shared_ptr<AppNotificationsHandler> _notificationsHandler;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    std::vector<platform::Ref<GroupChallengeUser>> _members;
    int _challengeId = 0;
};
