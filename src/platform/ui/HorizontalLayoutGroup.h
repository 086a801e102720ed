#pragma once
#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children side by side, left to right (or top to bottom when vertical), spacing apart.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    explicit HorizontalLayoutGroup(bool vertical = false) : _vertical(vertical) {}
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool vertical() const { return _vertical; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<HorizontalLayoutGroup>(*this); }

protected:
    void Place(const std::vector<RectTransform*>& children) override;

private:
    bool _vertical;
    float _spacing = 0.0f;
};

} // namespace platform
