/*
 * Records each request and holds the latest callback until the button is pressed.
 */
#include "shell/ErrorPopup.h"

#include "platform/GameObject.h"

void ErrorPopup::Initialize(const std::string& message, ErrorTypes errorType, std::function<void()> callback,
                            bool newDesign) {
    _shown.push_back({message, errorType, static_cast<bool>(callback), newDesign});
    _callback = std::move(callback);
}

void ErrorPopup::OnTryAgainClicked() {
    gameObject()->SetActive(false);
    // Moved out before the call, so a callback that calls Initialize keeps its new one.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}
