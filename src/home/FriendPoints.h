#pragma once
#include "backend/PointsPerFriend.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <stack>
#include <string>
#include <vector>

namespace platform {
class Animator;
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
} // namespace platform
class IAnalyticsEvents;
class StarScaleInScaleOut;
struct RoutineData;

// The popup of the points friends earned for the user: one row per friend appears in turn (the
// last of the answer's list first), then the total grows, spins and pulses, and only then can
// the popup be closed. Closing runs the opener's cancel action.
class FriendPoints : public ScreenBase {
public:
    inline static const std::string PanelName = "Panel";
    inline static const std::string TotalName = "Total";
    inline static const std::string CaptionName = "Caption";
    inline static const std::string FriendsName = "Friends";
    inline static const std::string RowName = "FriendRow";
    inline static const std::string ScrollName = "Scroll";
    inline static const std::string ViewportName = "Viewport";
    inline static const std::string CloseUpName = "CloseUp";
    inline static const std::string CloseDownName = "CloseDown";
    inline static const std::string CloseFullName = "CloseFull";
    // With this many rows or more they scroll, and only the up and down buttons close.
    static constexpr int ScrollingRows = 6;
    static constexpr float FewRowsX = 205.0f;
    static constexpr float ManyRowsX = 180.0f;
    static constexpr int StarCount = 3;

    // Adds the popup to its screen object and builds its views.
    static FriendPoints* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void Close();

    // Rows shown so far in this showing.
    int Counter() const { return _counter; }
    std::vector<platform::GameObject*> Rows() const;

    platform::Ref<platform::Text> _friendPointsLabel;
    platform::Ref<platform::Text> _friendPointsText;
    // Index 0 the label's pose, 1 the caption's.
    std::vector<platform::Ref<platform::Transform>> _totalOrigin;
    std::vector<platform::Ref<platform::Transform>> _totalDestination;
    platform::Ref<platform::GameObject> _friendPrefab;
    platform::Ref<platform::Transform> _friendsPanel;
    platform::Ref<platform::Animator> _animation;
    platform::Ref<platform::ScrollRect> _scroll;
    // Stands for the rows' mask: enabled while it clips.
    platform::Ref<platform::Image> _viewPort;
    std::vector<platform::Ref<StarScaleInScaleOut>> _stars;
    platform::Ref<platform::Button> _closeButtonUp;
    platform::Ref<platform::Button> _closeButtonDown;
    platform::Ref<platform::Button> _closeButtonFull;

private:
    platform::Coroutine Co_Open();
    platform::Coroutine Co_Row(PointsPerFriend friendPoints);
    void PlayNext();
    void ShowTotal();
    void OpenCloseButtons();
    void SetCloseButtons(bool interactable);
    void PlaceTotal(platform::Transform* part, platform::Transform* pose);
    void StopSequence();

    std::shared_ptr<RoutineData> _routineData;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    std::stack<PointsPerFriend> _pointsStack;
    int _counter = 0;
    platform::CoroutineHandle _playCoorutine;
    Action _cancelCallback;
};
