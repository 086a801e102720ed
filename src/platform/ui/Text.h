/*
 * Stores a label's string and style for others to read; only the string is set through
 * ViewRevision::Set, while the style setters here just store their value.
 */
#pragma once
#include "platform/runtime/ViewRevision.h"
#include "platform/ui/Graphic.h"

#include <string>

namespace platform {

// The order runs row by row, so value / 3 is the row and value % 3 the column: BottomLeft is 6,
// row 2, column 0.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A label.
class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& text() const { return _text; }
    void SetText(const std::string& text) { ViewRevision::Set(_text, text, gameObject()); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    const std::string& font() const { return _font; }
    void SetFont(const std::string& font) { _font = font; }
    bool outline() const { return _outline; }
    void SetOutline(bool outline) { _outline = outline; }
    glm::vec4 outlineColor() const { return _outlineColor; }
    void SetOutlineColor(const glm::vec4& color) { _outlineColor = color; }
    float outlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width) { _outlineWidth = width; }

    // The implicit copy constructor takes each field along, so a new field needs no extra work
    // here.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Text>(*this); }

private:
    std::string _text;
    float _fontSize = 36.0f;
    TextAlignment _alignment = TextAlignment::TopLeft;
    bool _bold = false;
    std::string _font;
    // Turning the outline on leaves its width at 0 until SetOutlineWidth is called.
    bool _outline = false;
    glm::vec4 _outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float _outlineWidth = 0.0f;
};

} // namespace platform
