#pragma once
#include "platform/runtime/Component.h"

#include <string>

// Serves the animation event "PrintEvent": a log line naming the event and the game time.
class AudioCaller : public platform::Component {
public:
    void Start() override;
    void PrintEvent(const std::string& s);
};
