#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class DatePickerLayout;

// One cell button of a picker grid; hands its tap to the grid above it.
class PickerCell : public platform::Component {
public:
    void cellClicked();
    // The cell's place in its grid: its index among the grid's children.
    int Position() const;

    platform::Ref<DatePickerLayout> parent;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<PickerCell>(*this); }
};
