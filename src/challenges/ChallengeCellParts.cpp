/*
 * Builds and updates the scene pieces that challenge cells are made of. The builders get their
 * objects from ViewBuilder and then give them a size, a fill or an effect. The functions that
 * show, label or place a piece accept null and then do nothing, so a cell may call them for a
 * piece it lacks. Nothing is kept between calls: the functions are static, and the caller holds
 * the returned pointers.
 */
#include "challenges/ChallengeCellParts.h"

#include "platform/ui/LocalizedLabel.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/helpers/RawImageExtensions.h"
#include "shell/screens/ViewBuilder.h"

#include <memory>

namespace {
constexpr float BarWidth = 300.0f;
}

platform::GameObject* ChallengeCellParts::CellObject(const std::string& name, platform::GameObject& container,
                                                     float height) {
    auto* cell = ViewBuilder::View(name, &container);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(cell->transform())) rect->SetSizeDelta({640.0f, height});
    return cell;
}

platform::Button* ChallengeCellParts::RowButton(const std::string& name, const std::string& rowId,
                                                platform::GameObject* parent, const std::string& labelKey) {
    auto* button = ViewBuilder::BouncyButton(name + rowId, parent);
    if (!labelKey.empty()) platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(button), labelKey);
    auto* shine = ViewBuilder::Picture("Shine", button->gameObject());
    // The effect sits on the button's own object because Shine looks for it there; the picture it
    // is given is a child of that object.
    button->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    return button;
}

platform::GameObject* ChallengeCellParts::BarArea(const std::string& name, platform::GameObject* parent) {
    auto* area = ViewBuilder::View(name, parent);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(area->transform())) rect->SetSizeDelta({BarWidth, 20.0f});
    return area;
}

// The filled type lets the fill amount decide how much of the picture is drawn, and 0 keeps the
// bar empty until a cell sets its fraction.
platform::Image* ChallengeCellParts::Bar(const std::string& name, platform::GameObject* parent) {
    auto* bar = ViewBuilder::Picture(name, parent);
    bar->SetType(platform::Image::Type::Filled);
    bar->SetFillAmount(0.0f);
    return bar;
}

void ChallengeCellParts::Show(platform::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void ChallengeCellParts::ShowShining(platform::Button* button, bool shown) {
    Show(button, shown);
    if (shown) Shine(button);
}

// A null button and a button without the effect both end up as a null effect here, so neither is
// touched.
void ChallengeCellParts::Shine(platform::Button* button) {
    if (auto* effect = button ? button->GetComponent<ButtonEffect>() : nullptr) effect->RestartAnimation(0.0f);
}

void ChallengeCellParts::Show(platform::GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}

void ChallengeCellParts::SetText(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void ChallengeCellParts::PlaceOnBar(platform::GameObject* marker, platform::GameObject* barArea, float fraction) {
    if (!marker || !barArea) return;
    auto* area = dynamic_cast<platform::RectTransform*>(barArea->transform());
    auto* rect = dynamic_cast<platform::RectTransform*>(marker->transform());
    if (!area || !rect) return;
    // The width is read back from the area instead of from BarWidth, so markers follow an area
    // that was resized. With a width of 300, a fraction of 0.25 gives x = 75. The fraction is not
    // clamped: 1.2 would give 360, beyond the end of the bar.
    const float width = area->sizeDelta().x;
    rect->SetAnchoredPosition({width * fraction, rect->anchoredPosition().y});
}

void ChallengeCellParts::SetBoxBottom(platform::GameObject* box, float bottom) {
    // The box's lower edge moves down by the offset.
    if (auto* rect = box ? dynamic_cast<platform::RectTransform*>(box->transform()) : nullptr)
        rect->SetAnchoredPosition({rect->anchoredPosition().x, bottom});
}

void ChallengeCellParts::Press(platform::Button* button, std::function<void()> then) {
    // The action is moved into the callback, which may run after this call has returned.
    ViewBuilder::Bounce(button, [then = std::move(then)] {
        if (then) then();
    });
}

// The url is taken by value because the coroutine keeps its own copy of it while suspended; a
// reference could outlive the caller's string.
platform::Coroutine ChallengeCellParts::Co_Picture(std::string url, platform::Image* first, platform::Image* second) {
    if (url.empty()) co_return;
    // The images may be destroyed while the request runs, so they are held as Refs across the wait
    // and tested again before use.
    platform::Ref<platform::Image> one(first), two(second);
    auto request = platform::WebRequest::GetPicture(url);
    co_await *request;
    if (request->Error() != platform::WebRequestError::None) co_return;
    // Both images share this one picture.
    auto picture = std::make_shared<platform::Picture>(request->PictureResult());
    for (platform::Image* image : {one.Get(), two.Get()})
        if (image) {
            image->SetSprite(picture);
            image->SetNativeSize();
            RawImageExtensions::CropImage(*image, 0.0f);
        }
}
