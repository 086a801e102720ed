#pragma once
#include <memory>

namespace platform {
class DiContainer;
}
class AdHandler;
class MiscHandler;

// The loading scene's start: portrait orientation, then the advert service's set-up.
class ApplicationStartHandler {
public:
    ApplicationStartHandler();
    void Construct(platform::DiContainer& container);
    void Initialize();

private:
    std::shared_ptr<AdHandler> _adHandler;
    // Kept as the loading scene's hold on the app-content connector; nothing of it is called here.
    std::shared_ptr<MiscHandler> _miscHandler;
};
