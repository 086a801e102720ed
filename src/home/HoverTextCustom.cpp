/*
 * Shows a text label at the hovered chart point and removes it when hovering ends. Awake finds the
 * chart and makes sure an inactive template label exists, Start subscribes to the chart's two
 * hover events, and OnDestroy unsubscribes. Each hover clears the old copy before cloning the
 * template, so at most one label is tracked between events.
 */
#include "home/HoverTextCustom.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shell/screens/ViewBuilder.h"

// A TextPrefab set beforehand is kept. Otherwise a child named TemplateName is reused if it
// carries a Text, and a new label is built if it does not.
void HoverTextCustom::Awake() {
    _chart = GetComponent<platform::LineChart>();
    if (!TextPrefab) {
        platform::GameObject* existing = gameObject()->FindChild(TemplateName);
        platform::Text* label = existing ? existing->GetComponent<platform::Text>() : nullptr;
        if (!label) label = ViewBuilder::Label(TemplateName, gameObject());
        // The template itself is never shown.
        label->gameObject()->SetActive(false);
        TextPrefab = label;
    }
}

void HoverTextCustom::Start() {
    auto* chart = _chart.Get();
    // The listener id doubles as the subscribed mark, so a repeated Start adds nothing.
    if (!chart || _hoverListener >= 0) return;
    platform::Ref<HoverTextCustom> self(this);
    // The listener holds a Ref and tests it, so an event arriving after this component is gone is
    // dropped.
    _hoverListener = chart->onPointHovered.AddListener([self](const platform::LineChart::Hover& hover) {
        if (self) self->OnPointHovered(hover);
    });
    _nonHoverListener = chart->onNonHovered.AddListener([self] {
        if (self) self->OnNonHovered();
    });
}

void HoverTextCustom::OnDestroy() {
    if (auto* chart = _chart.Get()) {
        if (_hoverListener >= 0) chart->onPointHovered.RemoveListener(_hoverListener);
        if (_nonHoverListener >= 0) chart->onNonHovered.RemoveListener(_nonHoverListener);
    }
}

void HoverTextCustom::OnPointHovered(const platform::LineChart::Hover& hover) {
    auto* chart = _chart.Get();
    auto* prefab = TextPrefab.Get();
    // An early return here leaves the label already shown in place, since clearing comes later.
    if (!chart || !prefab || !gameObject()->GetComponentInParent<platform::Canvas>(true)) return;
    const std::string text = chart->FormatY(hover.value.y, fractionDigits) + Suffix;
    glm::vec3 world{0.0f};
    const bool placedInWorld = chart->PointToWorldSpace(hover.value.x, hover.value.y, world);
    ClearLabels();
    platform::GameObject* copy = platform::Object::Instantiate(*prefab->gameObject(), gameObject());
    copy->SetName("Hover");
    // The clone copies the template's inactive state, so it must be switched on.
    copy->SetActive(true);
    auto* label = copy->GetComponent<platform::Text>();
    label->SetText(text);
    label->SetFontSize(static_cast<float>(FontSize));
    platform::Transform* place = copy->transform();
    if (placedInWorld) {
        place->SetPosition(world + TextOffset);
    } else {
        // Without a world position, the event's own position is used as a local one.
        place->SetLocalPosition(glm::vec3(hover.position, 0.0f) + TextOffset);
    }
    glm::vec3 local = place->localPosition();
    // Flattening comes after either placement, so the z of TextOffset has no effect on the result.
    local.z = 0.0f;
    place->SetLocalPosition(local);
    _labels.emplace_back(label);
}

void HoverTextCustom::OnNonHovered() { ClearLabels(); }

void HoverTextCustom::ClearLabels() {
    // A label destroyed elsewhere reads as null and is skipped.
    for (auto& label : _labels)
        if (auto* shown = label.Get()) platform::Object::Destroy(shown->gameObject());
    _labels.clear();
}

std::vector<platform::Text*> HoverTextCustom::Labels() const {
    std::vector<platform::Text*> shown;
    for (const auto& label : _labels)
        if (auto* text = label.Get()) shown.push_back(text);
    return shown;
}
