#pragma once
#include "platform/runtime/Component.h"

// Marks a tour button in the scenes; it has no behaviour.
class TourButton : public platform::Component {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<TourButton>(*this); }
};
