#pragma once
#include <memory>

namespace platform {
class DiContainer;
class SignalBus;
}

// The main scene's start: portrait orientation, then the first screen, Intro.
class MainStartHandler {
public:
    MainStartHandler();
    void Construct(platform::DiContainer& container);
    void Initialize();

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
};
