#pragma once
#include "platform/media/Picture.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A choice among options; a tap opens the list, choosing an entry closes it.
class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Picture> image;
    };

    UiEvent<int> onValueChanged;

    Dropdown() = default;
    Dropdown(const Dropdown& other)
        : Selectable(other), _options(other._options), _value(other._value), _captionText(other._captionText) {}

    const std::vector<OptionData>& options() const { return _options; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return _value; }
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }

    // The label that shows the chosen option's text.
    Text* captionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* caption) { _captionText = caption; RefreshShownValue(); }
    void RefreshShownValue();

    bool IsExpanded() const { return _expanded; }
    void Show();
    void Hide() { _expanded = false; }
    // Picks an entry of the open list (or of a closed one, from code) as a tap would.
    bool Choose(int index);

    unsigned HandledPointerEvents() const override { return PointerClick; }
    void OnPointerClick(PointerEventData&) override { Show(); }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Dropdown>(*this); }
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(int index, bool notify);

    std::vector<OptionData> _options;
    int _value = 0;
    bool _expanded = false;
    Ref<Text> _captionText;
};

} // namespace platform
