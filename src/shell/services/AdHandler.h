#pragma once

// The advert service; the app shows no adverts, so every operation does nothing.
class AdHandler {
public:
    void Initialize() {}
    void ShowBanner() {}
    void HideBanner() {}
};
