/*
 * Keeps one friend's bubble up to date: its state is set at creation, refreshed by progress
 * replies and counted down frame by frame in between, and the ring is redrawn from it. Bubbles are
 * clones of a hidden template, so their references have to be moved to the clone's own parts.
 * Stacking order is stored at once but reaches the canvas a frame later, through a coroutine that
 * a newer request replaces.
 */
#include "routine/RoutineChallengeMember.h"

#include "platform/net/WebRequest.h"
#include "platform/runtime/CloneMap.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Time.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/helpers/RawImageExtensions.h"
#include "shell/screens/ViewBuilder.h"

RoutineChallengeMember* RoutineChallengeMember::BuildTemplate(const std::string& name, platform::GameObject* parent) {
    auto* object = ViewBuilder::View(name, parent);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(object->transform())) rect->SetSizeDelta({Size, Size});
    auto* member = object->AddComponent<RoutineChallengeMember>();
    member->_iconMask = ViewBuilder::Picture(MaskName, object);
    member->_iconImage = ViewBuilder::View(PhotoName, member->_iconMask->gameObject())->AddComponent<platform::RawImage>();
    member->_halo = ViewBuilder::Picture(HaloName, object);
    member->_halo->SetType(platform::Image::Type::Filled);
    member->_notification = ViewBuilder::Picture(NotificationName, object);
    object->SetActive(false);
    return member;
}

// Clone copies the fields as they are, so without this step a new bubble would draw into the
// template's photo, ring and dot. A new reference to a child part needs its own line here.
void RoutineChallengeMember::RemapReferences(const platform::CloneMap& map) {
    Component::RemapReferences(map);
    _iconImage = map.Map(_iconImage);
    _iconMask = map.Map(_iconMask);
    _halo = map.Map(_halo);
    _notification = map.Map(_notification);
    _canvas = map.Map(_canvas);
}

// Finds or adds the canvas on first need, because Set asks for it right after cloning and may come
// before Start.
platform::Canvas* RoutineChallengeMember::OwnCanvas() {
    if (!_canvas) {
        auto* canvas = GetComponent<platform::Canvas>();
        _canvas = canvas ? canvas : gameObject()->AddComponent<platform::Canvas>();
    }
    return _canvas.Get();
}

void RoutineChallengeMember::Start() { OwnCanvas(); }

void RoutineChallengeMember::Set(int id, int order, const std::string&, const std::string& url, bool isStretching,
                                 int totalSeconds, int secondsRemaining, bool stretchedToday) {
    if (auto* halo = _halo.Get()) halo->SetFillAmount(0.0f);
    Id = id;
    OwnCanvas()->SetOverrideSorting(false);
    IsStretching = isStretching;
    StretchedToday = stretchedToday;
    TotalSeconds = static_cast<float>(totalSeconds);
    SecondsRemaining = static_cast<float>(secondsRemaining);
    // Order 4 is stored as 5, the same shift SetCanvasOrder makes, so both write comparable
    // values.
    _sortOrder = order + 1;
    if (!url.empty()) DownloadUserImage(url);
}

void RoutineChallengeMember::UpdateUser(bool isStretching, int totalSeconds, int secondsRemaining, bool stretchedToday) {
    IsStretching = isStretching;
    TotalSeconds = static_cast<float>(totalSeconds);
    SecondsRemaining = static_cast<float>(secondsRemaining);
    StretchedToday = stretchedToday;
}

// With 600 seconds in total and 150 left the ring stands at 1 - 150 / 600 = 0.75. The check for a
// nearly finished routine comes first, so time that has run to zero or below gives a full ring.
float RoutineChallengeMember::GetProgress() const {
    if (!IsStretching) return StretchedToday ? 1.0f : 0.0f;
    if (SecondsRemaining <= FullRingSeconds) return 1.0f;
    // No length with time left: an empty ring rather than a division by zero.
    if (TotalSeconds <= 0.0f) return 0.0f;
    return 1.0f - SecondsRemaining / TotalSeconds;
}

void RoutineChallengeMember::Update() {
    // Runs the time down locally so the ring moves smoothly between replies; UpdateUser then
    // overwrites the estimate.
    if (IsStretching) SecondsRemaining -= platform::Time::deltaTime();
    if (auto* halo = _halo.Get()) halo->SetFillAmount(GetProgress());
}

void RoutineChallengeMember::SetNotification(bool isOn) {
    if (auto* dot = _notification.Get()) dot->gameObject()->SetActive(isOn);
}

void RoutineChallengeMember::UpdateCanvasOrder(bool isOn) {
    // Drops a change still waiting for its frame, so that quick toggles end with the latest state.
    StopCoroutine(_canvasOrder);
    _canvasOrder = StartCoroutine(Co_UpdateCanvasOrder(isOn));
}

platform::Coroutine RoutineChallengeMember::Co_UpdateCanvasOrder(bool isOn) {
    co_await platform::NextFrame();
    auto* canvas = OwnCanvas();
    canvas->SetOverrideSorting(isOn);
    // The order is read after the wait, so a value stored in the meantime is the one applied.
    canvas->SetSortingOrder(_sortOrder);
}

void RoutineChallengeMember::SetCanvasOrder(int order, bool isOn, int totalNumber) {
    _sortOrder = order + 1;
    if (!isOn) return;
    // With five friends the orders 5, 4, 3 are stored as 6, 5, 4 and lie within 4 to 6, so they
    // show; order 2 is stored as 3 and is hidden.
    const bool shown = _sortOrder >= totalNumber - 1 && _sortOrder <= totalNumber + 1;
    gameObject()->SetActive(shown);
    if (shown) UpdateCanvasOrder(isOn);
}

void RoutineChallengeMember::ShowUser(bool show) {
    if (auto* mask = _iconMask.Get()) mask->SetColor(show ? ColorHelper::WhiteColor : ColorHelper::TransparentColor);
}

void RoutineChallengeMember::DownloadUserImage(const std::string& url) {
    // Stops an earlier download, so a slow reply for an old address cannot replace the newer
    // photo.
    StopCoroutine(_download);
    _download = StartCoroutine(Co_DownloadUserImage(url));
}

// The address is taken by value because a coroutine's reference parameter could dangle once it is
// suspended.
platform::Coroutine RoutineChallengeMember::Co_DownloadUserImage(std::string url) {
    auto request = platform::WebRequest::GetPicture(url);
    co_await request;
    // A photo that does not come leaves the template's picture.
    if (request->Error() != platform::WebRequestError::None || !request->PictureResult().IsValid()) co_return;
    // Looked up after the wait, since the photo may have been destroyed while the request ran.
    auto* photo = _iconImage.Get();
    if (!photo) co_return;
    const auto& picture = request->PictureResult();
    // The texture gets its own copy of the picture, so it does not depend on the request's
    // lifetime.
    photo->SetTexture(std::make_shared<platform::Picture>(picture));
    if (auto* rect = dynamic_cast<platform::RectTransform*>(photo->transform()))
        rect->SetSizeDelta({static_cast<float>(picture.Width), static_cast<float>(picture.Height)});
    RawImageExtensions::CropImage(*photo);
}
