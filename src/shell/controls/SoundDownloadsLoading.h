#pragma once
#include "platform/runtime/Component.h"

// Placed on the sound-download indicator; its start and per-frame steps do nothing.
class SoundDownloadsLoading : public platform::Component {
public:
    void Start() override {}
    void Update() override {}
    std::shared_ptr<Component> Clone() const override { return std::make_shared<SoundDownloadsLoading>(*this); }
};
