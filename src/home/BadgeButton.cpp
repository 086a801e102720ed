/*
 * Builds badge buttons, copies a template button once per badge, and fills each copy with name,
 * lock, count and picture. Copies get their references to child objects through RemapReferences,
 * and Awake looks up by name whatever is still empty. Set decides what is visible, then takes the
 * picture from the cache or starts a download that ends in ShowPicture.
 */
#include "home/BadgeButton.h"

#include "backend/BadgesData.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/runtime/CloneMap.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "shell/helpers/PictureCache.h"
#include "shell/helpers/RawImageExtensions.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

BadgeButton* BadgeButton::Build(const std::string& name, platform::GameObject* parent) {
    platform::GameObject* view = ViewBuilder::View(name, parent);
    view->AddComponent<platform::Image>();
    view->AddComponent<platform::Button>();
    ViewBuilder::Label(NameLabelName, view);
    platform::GameObject* picture = ViewBuilder::View(PictureName, view);
    ViewBuilder::View(ImageName, picture)->AddComponent<platform::RawImage>();
    ViewBuilder::Picture(LockName, view);
    platform::GameObject* times = ViewBuilder::View(TimesEarnedName, view);
    ViewBuilder::Label(TimesEarnedLabelName, times);
    // Added last, so the children that Awake looks up by name already exist.
    return view->AddComponent<BadgeButton>();
}

void BadgeButton::AddCopies(const BadgeButton& templateButton, platform::GameObject& container,
                            const std::vector<Badge>& badges, const std::string& prefix,
                            std::vector<platform::Ref<BadgeButton>>& into,
                            const std::function<void(const Badge&, BadgeButton&)>& tapped) {
    // New buttons are appended to into, and earlier entries stay; a caller that refills the
    // container has to clear the old ones itself.
    for (const Badge& badge : badges) {
        platform::GameObject* copy = platform::Object::Instantiate(*templateButton.gameObject(), &container);
        copy->SetName(prefix + std::to_string(badge.Id));
        // The copy takes over the template's state, so an inactive template would otherwise give
        // hidden buttons.
        copy->SetActive(true);
        copy->transform()->SetLocalScale(glm::vec3(1.0f));
        auto* button = copy->GetComponent<BadgeButton>();
        if (!button) continue;
        button->Set(badge.Id, badge.Title, badge.ImagePath, badge.IsLocked, badge.TimesEarned);
        into.emplace_back(button);
        if (auto* tap = copy->GetComponent<platform::Button>()) {
            platform::Ref<BadgeButton> handle(button);
            // The badge and the callback are captured by value, because the tap comes long after
            // this loop and its references have ended.
            tap->onClick.AddListener([handle, badge, tapped] {
                if (handle) tapped(badge, *handle.Get());
            });
        }
    }
}

void BadgeButton::Awake() {
    platform::GameObject* view = gameObject();
    if (!_badgeNameLabel) _badgeNameLabel = ViewParts::Part<platform::Text>(view, NameLabelName);
    // The image sits two levels down, inside the picture object, so that object is found first.
    if (!_image) _image = ViewParts::Part<platform::RawImage>(ViewParts::Child(view, PictureName), ImageName);
    if (!_lock) _lock = ViewParts::Child(view, LockName);
    if (!_timesEarnContainer) _timesEarnContainer = ViewParts::Child(view, TimesEarnedName);
    // Searches inside the container, so it has to follow the line that finds the container.
    if (!_timesEarnLabel)
        _timesEarnLabel = ViewParts::Part<platform::Text>(_timesEarnContainer.Get(), TimesEarnedLabelName);
}

// Points a copy's references at its own children; left alone, they would still refer to the
// template's parts, and Set on a copy would change the template.
void BadgeButton::RemapReferences(const platform::CloneMap& map) {
    _badgeNameLabel = map.Map(_badgeNameLabel);
    _image = map.Map(_image);
    _lock = map.Map(_lock);
    _timesEarnContainer = map.Map(_timesEarnContainer);
    _timesEarnLabel = map.Map(_timesEarnLabel);
}

// The object around the image, which Set shows or hides as a whole; null when there is no image.
platform::GameObject* BadgeButton::PictureParent() const {
    auto* image = _image.Get();
    return image ? image->gameObject()->parent() : nullptr;
}

void BadgeButton::Set(int id, const std::string& badgeName, const std::string& badgeImageUrl, bool locked,
                      int timesEarn) {
    Id = id;
    if (auto* label = _badgeNameLabel.Get()) label->SetText(badgeName);
    _badgeImageUrl = badgeImageUrl;

    // An unlocked badge earned 3 times shows "3"; one earned 0 times, or a locked one whatever its
    // count, shows no counter.
    const bool counted = !locked && timesEarn > 0;
    if (auto* container = _timesEarnContainer.Get()) container->SetActive(counted);
    if (auto* label = _timesEarnLabel.Get()) label->SetText(counted ? std::to_string(timesEarn) : std::string());

    if (auto* parent = PictureParent()) parent->SetActive(!locked);
    if (auto* lock = _lock.Get()) lock->SetActive(locked);
    // A button filled again drops the download for its earlier badge.
    if (_download.IsRunning()) StopCoroutine(_download);
    // Returns only after the running download was stopped, so a button that becomes locked does
    // not receive its earlier picture.
    if (locked) return;

    // A cached picture appears within this call, with no coroutine; id and address together
    // identify it.
    if (auto cached = PictureCache::Read(id, badgeImageUrl)) {
        ShowPicture(std::move(cached));
        return;
    }
    platform::Ref<BadgeButton> self(this);
    // The handle is kept so that the next Set can stop this download. The callback tests its Ref
    // first, as the button may be gone when the picture arrives.
    _download = StartCoroutine(PictureCache::Co_Download(id, badgeImageUrl, [self](std::shared_ptr<platform::Picture> picture) {
        if (self) self->ShowPicture(std::move(picture));
    }));
}

void BadgeButton::ShowPicture(std::shared_ptr<platform::Picture> picture) {
    auto* image = _image.Get();
    if (!image) return;
    image->SetTexture(std::move(picture));
    RawImageExtensions::SizeToParent(*image, 0.0f);
}
