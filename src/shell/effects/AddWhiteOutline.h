#pragma once
#include "platform/runtime/Component.h"

namespace platform {
class Text;
}

// Gives the text element it sits on a thin white outline when it starts.
class AddWhiteOutline : public platform::Component {
public:
    static constexpr float OutlineWidth = 0.5f;

    void Start() override;
    static void Apply(platform::Text& text);
};
