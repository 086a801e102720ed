/*
 * Builds and runs a popup that shows one badge, closes it, shares it as a picture or steps through
 * a list of badges. Init opens it and gives each opening a number in _showing; callbacks that
 * finish later carry that number and do nothing if another opening has begun. The close paths meet
 * in CloseEnd, which hides the object and then runs YesCallback, and ShowInTurn uses that callback
 * to open the next badge. Init expects the object to be active already, and the flags _open,
 * _closing and _sharing keep a second tap from starting the same work twice.
 */
#include "home/BadgesDetails.h"

#include "backend/IAnalyticsEvents.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/locale/Localization.h"
#include "platform/base/Log.h"
#include "platform/media/PictureCodec.h"
#include "platform/ui/RawImage.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/services/Services.h"
#include "platform/store/TempCache.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForEndOfFrame.h"
#include "shell/screens/BlurHelper.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/helpers/PictureCache.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/helpers/RawImageExtensions.h"
#include "shell/effects/StarScaleInScaleOut.h"
#include "shell/model/Strings.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"

#include <algorithm>
#include <cstring>

namespace {

// An empty reference is skipped, so a popup that lacks a part still works.
void SetShown(const platform::Ref<platform::GameObject>& part, bool shown) {
    if (auto* object = part.Get()) object->SetActive(shown);
}

// For a component reference the whole object that carries it is switched, not just the component.
// A Ref to a GameObject takes the plain overload above.
template <class T>
void SetShown(const platform::Ref<T>& part, bool shown) {
    if (auto* component = part.Get()) component->gameObject()->SetActive(shown);
}

// The cast is unchecked: pass only objects whose transform is a RectTransform, such as the views
// built here.
platform::RectTransform* RectOf(platform::GameObject* object) {
    return static_cast<platform::RectTransform*>(object->transform());
}

platform::GameObject* FullScreenView(const std::string& name, platform::GameObject* parent) {
    platform::GameObject* view = ViewBuilder::View(name, parent);
    RectOf(view)->StretchToParent();
    return view;
}

// A plain grey square stands for the locked picture until the scene gives one.
std::shared_ptr<platform::Picture> PlainPicture(const std::string& name) {
    auto picture = std::make_shared<platform::Picture>();
    picture->Name = name;
    picture->Width = picture->Height = 8;
    // Four bytes per pixel, 256 in all; the loop then sets every fourth byte, starting at index 3,
    // to 255 so the square is opaque.
    picture->Pixels.assign(8 * 8 * 4, 0x90);
    for (size_t i = 3; i < picture->Pixels.size(); i += 4) picture->Pixels[i] = 255;
    return picture;
}

} // namespace

BadgesDetails* BadgesDetails::Build(platform::GameObject* parent, const std::string& name) {
    platform::GameObject* root = FullScreenView(name, parent);
    root->SetActive(false);

    FullScreenView(BlurName, root)->AddComponent<platform::Image>()->SetColor(ColorHelper::BlackColor);
    platform::GameObject* fullscreen = FullScreenView(FullscreenButtonName, root);
    fullscreen->AddComponent<platform::Image>()->SetColor(ColorHelper::TransparentColor);
    fullscreen->AddComponent<platform::Button>();

    platform::GameObject* panel = ViewBuilder::View(PanelName, root);
    RectOf(panel)->SetSizeDelta({900.0f, 1300.0f});
    ViewBuilder::Picture(BadgeBcgName, panel);
    platform::GameObject* stars = ViewBuilder::View(StarsName, panel);
    // Names run from Star1 to Star4, but Awake collects the stars by component, so their names and
    // number may differ in another layout.
    for (int i = 1; i <= StarCount; ++i) {
        platform::Image* star = ViewBuilder::Picture("Star" + std::to_string(i), stars);
        star->gameObject()->AddComponent<StarScaleInScaleOut>();
    }
    ViewBuilder::Picture(BadgeParentName, panel);
    ViewBuilder::Picture(LockedBadgeName, panel);
    platform::GameObject* picture = ViewBuilder::View(PictureName, panel);
    RectOf(picture)->SetSizeDelta({500.0f, 500.0f});
    ViewBuilder::View(ImageName, picture)->AddComponent<platform::RawImage>();
    ViewBuilder::Label(HeaderName, panel);
    ViewBuilder::Label(DescriptionName, panel);
    platform::Button* ok = ViewBuilder::BouncyButton(OkButtonName, panel);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(ok), "Common/Gotit");
    platform::Button* share = ViewBuilder::BouncyButton(ShareButtonName, panel);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(share), "Common/ShareApp");
    platform::Image* shine = ViewBuilder::Picture("Shine", share->gameObject());
    share->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    ViewBuilder::Picture(CloseImageName, panel);
    ViewBuilder::Picture(LogoName, panel)->gameObject()->SetActive(false);
    panel->AddComponent<PopUpInOutAnimation>();

    // Added last, when the named parts that Awake looks up are already in place.
    return root->AddComponent<BadgesDetails>();
}

void BadgesDetails::Construct(platform::DiContainer& container) {
    _notificationHandler = container.TryResolve<IAnalyticsEvents>();
}

// Fills only the references that are still empty, so parts assigned beforehand are kept.
void BadgesDetails::Awake() {
    platform::GameObject* root = gameObject();
    if (!_blur) _blur = ViewParts::Child(root, BlurName);
    if (!_fullscreenButton) _fullscreenButton = ViewParts::Part<platform::Button>(root, FullscreenButtonName);
    platform::GameObject* panel = ViewParts::Child(root, PanelName);
    if (!_animation) _animation = ViewParts::On<PopUpInOutAnimation>(panel);
    if (!_badgeBcg) _badgeBcg = ViewParts::Child(panel, BadgeBcgName);
    if (_stars.empty())
        for (auto* star : ViewParts::Child(panel, StarsName)->GetComponentsInChildren<StarScaleInScaleOut>(true))
            _stars.emplace_back(star);
    if (!_badgeParent) _badgeParent = ViewParts::Child(panel, BadgeParentName);
    if (!_lockedBadge) _lockedBadge = ViewParts::Child(panel, LockedBadgeName);
    if (!_image) _image = ViewParts::Part<platform::RawImage>(ViewParts::Child(panel, PictureName), ImageName);
    if (!_header) _header = ViewParts::Part<platform::Text>(panel, HeaderName);
    if (!_description) _description = ViewParts::Part<platform::Text>(panel, DescriptionName);
    if (!_okButton) _okButton = ViewParts::Part<platform::Button>(panel, OkButtonName);
    if (!_shareButton) _shareButton = ViewParts::Part<platform::Button>(panel, ShareButtonName);
    if (!_closeImage) _closeImage = ViewParts::Child(panel, CloseImageName);
    if (!_logo) _logo = ViewParts::Child(panel, LogoName);
    if (!_lockedTexture) _lockedTexture = PlainPicture("LockedBadge");
    if (auto* backdrop = _blur->GetComponent<platform::Graphic>()) _animation->SetRaycastImage(backdrop);
    _animation->SetBackButton(_okButton.Get());

    // Wired once: the popup object is shown and hidden many times.
    platform::Ref<BadgesDetails> self(this);
    _okButton->onClick.AddListener([self] {
        // The reference is tested again inside the bounce callback, since the popup can be
        // destroyed between the tap and that call.
        if (self) ViewBuilder::Bounce(self->_okButton.Get(), [self] {
                if (self) self->CloseWithFlyBack();
            });
    });
    _fullscreenButton->onClick.AddListener([self] {
        if (self) self->CloseAtOnce();
    });
    _shareButton->onClick.AddListener([self] {
        if (self) self->Share();
    });
}

// The panel is reached through its animation; without one this is null, and the callers leave out
// the movement.
platform::Transform* BadgesDetails::Panel() const {
    auto* animation = _animation.Get();
    return animation ? animation->transform() : nullptr;
}

void BadgesDetails::Init(const std::string& header, const std::string& text, int id, const std::string& url,
                         bool locked, const std::string& buttonText, platform::Transform* transform) {
    (void)buttonText;
    // Makes callbacks of earlier openings stale. If opening 3 started a download and this call
    // makes the number 4, the callback still holds 3 and its picture is dropped.
    ++_showing;
    _open = true;
    _closing = false;
    _sharing = false;
    _locked = locked;

    if (auto* blur = BlurHelper::BlurInstance.Get()) blur->SetBlurBackgroundScreenShoot(nullptr);
    // The backdrop stays hidden until OnBounce shows it.
    SetShown(_blur, false);
    // Undoes the look of an earlier share. It shows the share button whatever the lock state, so
    // it has to come before the lines below that hide it for a locked badge.
    SetShareLook(false);

    // Still until the bounce starts them.
    for (auto& star : _stars)
        if (auto* twinkle = star.Get()) twinkle->StopAnimation();
    // Whatever an earlier opening or closing left running on the panel stops here.
    if (platform::Transform* panel = Panel()) platform::Tween::Kill(panel);
    if (auto* animation = _animation.Get()) {
        platform::Ref<BadgesDetails> self(this);
        const int showing = _showing;
        // Started after the kill above, which would otherwise stop the new opening as well.
        animation->PopUpInAnimmation([self, showing] {
            if (self && self->_showing == showing) self->OnBounce();
        });
    }

    if (auto* label = _description.Get()) label->SetText(text);
    if (auto* label = _header.Get()) label->SetText(header);
    _id = id;
    _url = url;
    _transform = transform;

    if (platform::Transform* panel = Panel()) {
        // The local depth is read before the panel is moved, so that the flight ends at the depth
        // the panel had.
        const float z = panel->localPosition().z;
        if (transform) {
            const glm::vec3 from = transform->position();
            // Starts at the button's world x and y but at the panel's own depth; the tween below
            // then brings it to the centre of its parent.
            panel->SetPosition({from.x, from.y, panel->position().z});
        } else {
            // Without a button the panel starts at the centre, so the tween below has no distance
            // to cover.
            panel->SetLocalPosition({0.0f, 0.0f, z});
        }
        _fly.Kill();
        _fly = platform::Tween::LocalMove(panel, {0.0f, 0.0f, z}, FlyTime);
    }

    // An unlocked badge gets the share button and a locked one the OK button, never both. An
    // unlocked badge is therefore closed by the full-screen button or by the end of a share.
    SetShown(_badgeBcg, !locked);
    SetShown(_badgeParent, !locked);
    SetShown(_lockedBadge, locked);
    SetShown(_shareButton, !locked);
    SetShown(_okButton, locked);

    // A download for the previous badge is of no more use; only one runs for this popup at a time.
    if (_download.IsRunning()) StopCoroutine(_download);
    if (locked) {
        ShowPicture(_lockedTexture);
        return;
    }
    if (auto cached = PictureCache::Read(id, url)) {
        ShowPicture(std::move(cached));
        return;
    }
    // Hides the previous badge's picture while the new one loads; ShowPicture makes the image
    // visible again.
    SetShown(_image, false);
    platform::Ref<BadgesDetails> self(this);
    const int showing = _showing;
    _download = StartCoroutine(PictureCache::Co_Download(id, url, [self, showing](std::shared_ptr<platform::Picture> picture) {
        if (self && self->_showing == showing) self->ShowPicture(std::move(picture));
    }));
}

void BadgesDetails::ShowPicture(std::shared_ptr<platform::Picture> picture) {
    auto* image = _image.Get();
    if (!image) return;
    image->gameObject()->SetActive(true);
    image->SetTexture(std::move(picture));
    // Sizing comes after the texture is set, so that it works with the new picture and not the one
    // before.
    RawImageExtensions::SizeToParent(*image, 0.0f);
}

// Called by the opening animation. A locked badge gets only the backdrop; the shine and the stars
// are for unlocked ones.
void BadgesDetails::OnBounce() {
    SetShown(_blur, true);
    if (_locked) return;
    if (auto* share = _shareButton.Get())
        if (auto* shine = share->GetComponent<ButtonEffect>()) shine->RestartAnimation(ShineDelay);
    for (auto& star : _stars)
        if (auto* twinkle = star.Get()) twinkle->StartScale(0.0f);
}

// Switches between the normal look and the one captured for sharing. The OK button needs no
// handling here, because only an unlocked badge can be shared and its OK button is already hidden.
void BadgesDetails::SetShareLook(bool sharing) {
    SetShown(_shareButton, !sharing);
    SetShown(_closeImage, !sharing);
    SetShown(_logo, sharing);
}

// ---- Won badges in turn ----

void BadgesDetails::ShowInTurn(std::shared_ptr<std::vector<Badge>> badges, Action whenEmpty) {
    if (!badges || badges->empty()) {
        // Cleared before whenEmpty runs, so a callback set by whenEmpty survives and a later close
        // does not repeat this step.
        YesCallback = nullptr;
        if (whenEmpty) whenEmpty();
        return;
    }
    // A copy, because the entry is erased from the list below.
    const Badge badge = badges->front();
    // Needed at every step: the close of the previous badge deactivated the object.
    gameObject()->SetActive(true);
    platform::Ref<BadgesDetails> self(this);
    // The callback keeps the list alive through its shared pointer. With badges A and B, the first
    // call shows A and leaves B, closing A shows B and leaves nothing, and closing B runs
    // whenEmpty.
    YesCallback = [self, badges, whenEmpty] {
        if (self) self->ShowInTurn(badges, whenEmpty);
    };
    // Badges in a sequence are shown as unlocked and without a button to fly from, so the panel
    // opens at the centre.
    Init(badge.Title, badge.Description, badge.Id, badge.ImagePath, false, std::string(), nullptr);
    badges->erase(badges->begin());
}

// Without a record there is nothing to show, and whenEmpty runs at once.
void BadgesDetails::ShowWonBadges(const std::shared_ptr<BadgesData>& badgesData, Action whenEmpty) {
    if (!badgesData) {
        ShowInTurn(nullptr, std::move(whenEmpty));
        return;
    }
    // Shares the record's lifetime, so the list stays while the sequence runs.
    ShowInTurn(std::shared_ptr<std::vector<Badge>>(badgesData, &badgesData->WonBadges), std::move(whenEmpty));
}

// ---- Closing ----

void BadgesDetails::CloseWithFlyBack() {
    // One close per opening, whichever button asked first.
    if (!_open || _closing) return;
    // Set before the animation starts, so a second tap during the scale-out is turned away by the
    // test above.
    _closing = true;
    platform::Transform* panel = Panel();
    // The opening may still run: its scale and its bounce step give way to the closing.
    if (panel) platform::Tween::Kill(panel);
    platform::Ref<BadgesDetails> self(this);
    const int showing = _showing;
    if (auto* animation = _animation.Get())
        animation->PopUpOutAnimation([self, showing] {
            // A popup opened again meanwhile is not closed by the earlier closing.
            if (self && self->_showing == showing) self->CloseEnd();
        });
    else
        CloseEnd();
    // CloseEnd may already have run here, and its YesCallback may have opened the next badge or
    // destroyed the popup. Flying back now would pull the newly opened panel away.
    if (!self || _showing != showing) return;
    // The button can vanish while the popup is open, for instance when the grid is rebuilt; the
    // panel then only scales out where it is.
    if (auto* to = _transform.Get(); to && panel) {
        const glm::vec3 target = to->position();
        _fly.Kill();
        // A move in world space to the button's x and y that keeps the panel's depth, the reverse
        // of the flight in Init.
        _fly = platform::Tween::Move(panel, {target.x, target.y, panel->position().z}, FlyTime);
    }
}

void BadgesDetails::CloseAtOnce() {
    // The same test as in CloseWithFlyBack, made here too so that the backdrop is left alone when
    // no close will follow.
    if (!_open || _closing) return;
    SetShown(_blur, false);
    CloseWithFlyBack();
}

void BadgesDetails::CloseEnd() {
    // State is reset and the object hidden before the callback runs. The callback may call Init
    // for the next badge, and resetting afterwards would mark that open popup as closed.
    _open = false;
    _closing = false;
    _sharing = false;
    gameObject()->SetActive(false);
    // A copy: the next step of a won-badge sequence replaces the callback while it runs.
    if (YesCallback) {
        Action next = YesCallback;
        next();
    }
}

// ---- Sharing ----

void BadgesDetails::Share() {
    // _sharing stays set until the popup closes or is opened again, so there is one share per
    // opening.
    if (!_open || _closing || _sharing || _locked) return;
    _sharing = true;
    if (_notificationHandler) _notificationHandler->LogEvent("sharebadge_button_click");
    platform::Services::SessionRecording().SendEvent("share badge button click");
    // Must come before the coroutine, which captures the screen at the end of a frame.
    SetShareLook(true);
    StartCoroutine(Co_Share(_showing));
}

// Captures the popup, writes it as a PNG and hands the file to the share sheet. The opening's
// number is passed in, so the answer can be matched to the badge that was shared.
platform::Coroutine BadgesDetails::Co_Share(int showing) {
    // The popup is drawn without its buttons and with the logo first.
    co_await platform::WaitForEndOfFrame();
    const platform::Picture band = CaptureShareBand();
    const auto path = platform::TempCache::Folder() / SharedPictureName;
    const auto png = platform::PictureCodec::EncodePng(band);
    // If encoding or writing fails, the share sheet is not opened and the popup closes as it would
    // after a share.
    if (png.empty() || !platform::PictureCodec::WriteFile(path, png)) {
        platform::Log::Error("The badge picture could not be written to " + path.string());
        CloseAtOnce();
        co_return;
    }
    platform::ShareRequest request;
    request.FilePath = path.string();
    // For badge 12 the key is "BadgesDetails/Badge12"; the translated text is followed by a space
    // and the web address.
    request.Text = platform::Localization::Get(ShareTextKey + std::to_string(_id)) + " " + Strings::WebSiteAddress();
    platform::Ref<BadgesDetails> self(this);
    // Shared, cancelled or failed: the popup closes.
    platform::Services::ShareSheet().Share(request, [self, showing](platform::ShareResult) {
        if (self && self->_showing == showing) self->CloseAtOnce();
    });
}

// Cuts a band of full width and half height out of a screenshot. On a screen 1980 pixels high the
// band is 990 high and its lower edge is 1980 / 3.3 = 600 above the bottom, so it holds the rows
// 600 to 1589 counted from there.
platform::Picture BadgesDetails::CaptureShareBand() {
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    const int bandHeight = height / 2;
    // Screen pixels from the bottom edge, as the capture rectangle counts them.
    const int bottom = static_cast<int>(static_cast<float>(height) / ShareBandBottomDivisor);
    const platform::Picture screen = platform::ScreenCapture::CaptureScreenshotAsPicture();

    platform::Picture band;
    band.Name = SharedPictureName;
    band.Width = width;
    band.Height = bandHeight;
    // Zero-filled, so whatever the screenshot does not cover ends up black once the alpha is set
    // below.
    band.Pixels.assign(static_cast<size_t>(width) * bandHeight * 4, 0);
    // The screenshot may differ in width from the reported screen; copying the smaller width keeps
    // both buffers within bounds.
    const int columns = std::min(width, screen.Width);
    for (int row = 0; row < bandHeight; ++row) {
        // Picture rows run top to bottom: the band's top row is the highest screen row it holds.
        const int fromBottom = bottom + bandHeight - 1 - row;
        // Turns the count from the bottom into a picture row. With a height of 1980, band row 0 is
        // 1589 from the bottom and comes from row 390, and the last band row, 989, comes from row
        // 1379.
        const int source = screen.Height - 1 - fromBottom;
        // Rows that the screenshot does not have are left as they are.
        if (source < 0 || source >= screen.Height || columns <= 0) continue;
        // Each side uses its own row length: the band's width for the target and the screenshot's
        // width for the source.
        std::memcpy(&band.Pixels[static_cast<size_t>(row) * width * 4],
                    &screen.Pixels[static_cast<size_t>(source) * screen.Width * 4], static_cast<size_t>(columns) * 4);
    }
    // Opaque, as a picture without an alpha channel.
    for (size_t i = 3; i < band.Pixels.size(); i += 4) band.Pixels[i] = 255;
    return band;
}
