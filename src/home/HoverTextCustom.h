/*
 * Keeps a hover label in step with a chart: a template is cloned for the hovered point, and the
 * stored listener ids let both subscriptions be undone on destruction.
 */
#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/LineChart.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {
class Text;
}

// On a chart: a label with the hovered point's minutes, gone when nothing is hovered.
class HoverTextCustom : public platform::Component {
public:
    inline static const std::string TemplateName = "HoverLabel";
    inline static const std::string Suffix = " Mins";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnPointHovered(const platform::LineChart::Hover& hover);
    void OnNonHovered();

    // The shown labels.
    std::vector<platform::Text*> Labels() const;

    // Cloned for each hover; when empty, Awake fills it.
    platform::Ref<platform::Text> TextPrefab;
    int FontSize = 5;
    // Added in world space if the chart can convert the point, otherwise in local space.
    glm::vec3 TextOffset{0.0f};
    int fractionDigits = 2;

private:
    void ClearLabels();

    platform::Ref<platform::LineChart> _chart;
    std::vector<platform::Ref<platform::Text>> _labels;
    // -1 means not subscribed; ids from 0 up are live subscriptions.
    int _hoverListener = -1;
    int _nonHoverListener = -1;
};
