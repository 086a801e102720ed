#pragma once
#include "platform/runtime/Component.h"

// Marks the gym's exercise mat.
class RoundMat : public platform::Component {
public:
    std::shared_ptr<platform::Component> Clone() const override { return std::make_shared<RoundMat>(*this); }
};
