#pragma once
#include "shell/effects/PlatformSwitcher.h"

// A text: top left in the iOS look and the default one, centred in the Android look.
class AlignmentSwitcher : public PlatformSwitcher {
public:
    void Switch() override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<AlignmentSwitcher>(*this); }
};
