#pragma once
#include <optional>
#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/FontSizeState.h"
#include "shell/helpers/Utf8.h"

namespace platform {
class RectTransform;
class Text;
}

// Text size of one text element under the app-wide text size. The element's own size when it
// wakes is the default; the increased size is set per element.
class FontSizeSettings : public platform::Component {
public:
    struct Layout {
        float Size = 0;
        std::optional<float> WidthOffset; // only for the routine player's caption box
    };

    inline static const std::string_view CaptionBoxName = "NewCC";

    FontSizeSettings() = default;
    FontSizeSettings(float defaultSize, int increasedSize) : _defaultSize(defaultSize), _increasedSize(increasedSize) {}

    // Remembers the text element, its rectangle and its size as the default.
    void Awake() override;
    void OnEnable() override { SetFont(); }
    // Sizes the text after the app-wide text size (ScreenBase::FontSizeState).
    void SetFont();

    void SetIncreasedSize(int size) { _increasedSize = size; }
    float GetIncreasedSize() const { return static_cast<float>(_increasedSize); }
    float DefaultSize() const { return _defaultSize; }

    // The caption box also widens when enlarged, and a long caption (150 characters or more)
    // is one point smaller so it still fits.
    Layout LayoutFor(FontSizeState state, std::string_view objectName, std::string_view text) const {
        bool increased = state == FontSizeState::Increased;
        Layout layout{increased ? GetIncreasedSize() : _defaultSize, std::nullopt};
        if (objectName == CaptionBoxName) {
            layout.WidthOffset = increased ? -10.0f : -120.0f;
            if (increased && Utf8::CharCount(text) >= 150)
                layout.Size = GetIncreasedSize() - 1;
        }
        return layout;
    }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<FontSizeSettings>(*this); }
    FontSizeSettings(const FontSizeSettings& other)
        : Component(other), _defaultSize(other._defaultSize), _increasedSize(other._increasedSize) {}

private:
    float _defaultSize = 0;
    int _increasedSize = 0;
    platform::Ref<platform::Text> _text;
    platform::Ref<platform::RectTransform> _rectTransform;
};
