#pragma once
#include <memory>

namespace platform {
class DiContainer;
}
class AdHandler;

// The loading scene's start: portrait orientation, then the advert service's set-up.
class ApplicationStartHandler {
public:
    ApplicationStartHandler();
    void Construct(platform::DiContainer& container);
    void Initialize();

private:
    std::shared_ptr<AdHandler> _adHandler;
    // The app-content connector is kept here too once it exists (nothing of it is called).
};
