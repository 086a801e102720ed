#pragma once
#include "platform/runtime/Component.h"
#include "platform/media/Picture.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/CoroutineHandle.h"
#include "platform/runtime/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class RawImage;
class Text;
} // namespace platform
struct Badge;

// One badge of a grid (the badges screen, the profile's top badges): name, picture or lock, and
// how often it was earned. The picture comes from the picture cache, else from its address.
class BadgeButton : public platform::Component {
public:
    inline static const std::string NameLabelName = "Name";
    inline static const std::string PictureName = "Picture";
    inline static const std::string ImageName = "Image";
    inline static const std::string LockName = "Lock";
    inline static const std::string TimesEarnedName = "TimesEarned";
    inline static const std::string TimesEarnedLabelName = "Label";

    // A button template under parent with its named parts: a tap target, the name label, the
    // picture inside its frame, the lock and the times-earned count.
    static BadgeButton* Build(const std::string& name, platform::GameObject* parent);
    // One copy of the template per badge under container, named prefix followed by the badge's
    // id and set from the badge (its lock included), added to into; a tap on a copy that still
    // lives runs tapped with its badge.
    static void AddCopies(const BadgeButton& templateButton, platform::GameObject& container,
                          const std::vector<Badge>& badges, const std::string& prefix,
                          std::vector<platform::Ref<BadgeButton>>& into,
                          const std::function<void(const Badge&, BadgeButton&)>& tapped);

    void Awake() override;

    void Set(int id, const std::string& badgeName, const std::string& badgeImageUrl, bool locked, int timesEarn);

    int Id = 0;

    platform::Ref<platform::Text> _badgeNameLabel;
    platform::Ref<platform::RawImage> _image;
    platform::Ref<platform::GameObject> _lock;
    platform::Ref<platform::GameObject> _timesEarnContainer;
    platform::Ref<platform::Text> _timesEarnLabel;
    std::string _badgeImageUrl;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<BadgeButton>(*this); }
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void ShowPicture(std::shared_ptr<platform::Picture> picture);
    platform::GameObject* PictureParent() const;

    platform::CoroutineHandle _download;
};
