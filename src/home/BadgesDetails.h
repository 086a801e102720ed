#pragma once
#include "backend/BadgesData.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/media/Picture.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Tweener.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class GameObject;
class RawImage;
class Text;
class Transform;
} // namespace platform
class IAnalyticsEvents;
class PopUpInOutAnimation;
class StarScaleInScaleOut;

// The badge details popup: a panel inside a screen (the badge grid, the routine player, the goal,
// profile and settings screens), not a screen of its own. It opens one badge, flying in from the
// grid button it belongs to when there is one, shares an unlocked badge as a picture, and shows
// badges just won one after another (ShowInTurn).
//
// A screen builds one under its view with Build, keeps the component and, to present the badges
// just won, calls ShowWonBadges(badgesData, next): each badge is shown in turn and removed from
// BadgesData.WonBadges as it is shown; next runs once the list is empty (at once when it was).
class BadgesDetails : public platform::Component {
public:
    using Action = std::function<void()>;

    inline static const std::string ObjectName = "BadgesDetails";
    inline static const std::string BlurName = "Blur";
    inline static const std::string FullscreenButtonName = "FullscreenButton";
    inline static const std::string PanelName = "Panel";
    inline static const std::string BadgeBcgName = "BadgeBcg";
    inline static const std::string StarsName = "Stars";
    inline static const std::string BadgeParentName = "BadgeParent";
    inline static const std::string LockedBadgeName = "LockedBadge";
    inline static const std::string PictureName = "Picture";
    inline static const std::string ImageName = "Image";
    inline static const std::string HeaderName = "Header";
    inline static const std::string DescriptionName = "Description";
    inline static const std::string OkButtonName = "OkButton";
    inline static const std::string ShareButtonName = "ShareButton";
    inline static const std::string CloseImageName = "CloseImage";
    inline static const std::string LogoName = "Logo";
    static constexpr int StarCount = 4;

    // Seconds of the fly from and back to the grid button, and the share button's shine delay.
    static constexpr float FlyTime = 0.45f;
    static constexpr float ShineDelay = 0.45f;
    // The shared picture is the screen band of half the screen's height whose lower edge lies
    // at this fraction of the height above the bottom.
    static constexpr float ShareBandBottomDivisor = 3.3f;
    inline static const std::string SharedPictureName = "shared img.png";
    // Followed directly by the badge id: the share text's localisation key.
    inline static const std::string ShareTextKey = "BadgesDetails/Badge";

    // Makes the popup under parent, inactive, with its named parts; returns its component.
    static BadgesDetails* Build(platform::GameObject* parent, const std::string& name = ObjectName);

    void Construct(platform::DiContainer& container) override;
    void Awake() override;

    // Fills and opens the popup. The caller activates its object first and sets YesCallback.
    // buttonText is not shown; transform is the view to fly from and back to, or none.
    void Init(const std::string& header, const std::string& text, int id, const std::string& url, bool locked,
              const std::string& buttonText, platform::Transform* transform);

    // Shows the first badge of badges and removes it from the list; its close shows the next, and
    // so on; whenEmpty runs when the list is empty (at once when it already is). The list is read
    // at every step, so badges added meanwhile are shown too.
    void ShowInTurn(std::shared_ptr<std::vector<Badge>> badges, Action whenEmpty);
    // ShowInTurn over BadgesData.WonBadges.
    void ShowWonBadges(const std::shared_ptr<BadgesData>& badgesData, Action whenEmpty);

    // Open from Init until its close has ended.
    bool IsOpen() const { return _open; }
    int ShownId() const { return _id; }

    // Runs once the popup has closed (its object deactivated).
    Action YesCallback;

    platform::Ref<platform::Button> _okButton;
    platform::Ref<platform::Button> _fullscreenButton;
    platform::Ref<platform::Button> _shareButton;
    platform::Ref<platform::Text> _header;
    platform::Ref<platform::Text> _description;
    platform::Ref<platform::RawImage> _image;
    // The picture of a locked badge.
    std::shared_ptr<platform::Picture> _lockedTexture;
    std::vector<platform::Ref<StarScaleInScaleOut>> _stars;
    platform::Ref<PopUpInOutAnimation> _animation;
    platform::Ref<platform::GameObject> _blur;
    platform::Ref<platform::GameObject> _badgeBcg;
    platform::Ref<platform::GameObject> _badgeParent;
    platform::Ref<platform::GameObject> _lockedBadge;
    platform::Ref<platform::GameObject> _closeImage;
    // Shown only in the shared picture.
    platform::Ref<platform::GameObject> _logo;
    // Nothing sets these.
    platform::Ref<platform::Text> _buttonText;
    platform::Ref<platform::GameObject> _ribbon;

private:
    platform::Transform* Panel() const;
    void OnBounce();
    void SetShareLook(bool sharing);
    void ShowPicture(std::shared_ptr<platform::Picture> picture);
    // OK: the scale-out, flying back to the grid button when there is one.
    void CloseWithFlyBack();
    // The full-screen button and the share sheet's answer: the backdrop goes first.
    void CloseAtOnce();
    void CloseEnd();
    void Share();
    platform::Coroutine Co_Share(int showing);
    static platform::Picture CaptureShareBand();

    std::shared_ptr<IAnalyticsEvents> _notificationHandler;
    int _id = 0;
    std::string _url;
    bool _locked = false;
    platform::Ref<platform::Transform> _transform;
    bool _open = false;
    bool _closing = false;
    bool _sharing = false;
    // Counts the openings, so a share answer for an earlier badge closes nothing.
    int _showing = 0;
    platform::Tweener _fly;
    platform::CoroutineHandle _download;
};
