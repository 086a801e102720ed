#pragma once
#include "platform/runtime/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {

class RectTransform;

// Places the active children of its object from the top-left corner, inside the padding; the
// children's anchors go to that corner. Arranges every frame after Update, or at once on Arrange.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };

    Padding padding() const { return _padding; }
    void SetPadding(const Padding& padding) { _padding = padding; }

    void Arrange();
    void LateUpdate() override { Arrange(); }

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    // Top-left corner of each child's rectangle, from the group's top-left, y downwards.
    virtual void Place(const std::vector<RectTransform*>& children) = 0;
    static void PutAt(RectTransform& child, glm::vec2 topLeft);

private:
    Padding _padding;
};

} // namespace platform
