#pragma once
#include "platform/runtime/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/runtime/Ref.h"

// Colours an input field's border while it has focus; focusing the field empties it.
class InputSelectDeselect : public platform::Component {
public:
    // Binds to the field's focus events.
    void Start() override;
    void OnSelect();
    void OnDeselect();

    platform::Ref<platform::Image> _border;
    platform::Ref<platform::InputField> _inputField;

private:
    bool _bound = false;
};
