#pragma once
#include "platform/Component.h"
#include "shell/ErrorTypes.h"

#include <functional>
#include <string>
#include <vector>

// The one error popup of the main scene, outside navigation. Until its view is built this
// keeps what it was asked to show; its try-again action runs the callback it was given.
class ErrorPopup : public platform::Component {
public:
    struct Shown {
        std::string Message;
        ErrorTypes ErrorType = ErrorTypes::Timeout;
        bool HasCallback = false;
        bool NewDesign = false;
    };

    // A second call replaces the first one's content.
    void Initialize(const std::string& message, ErrorTypes errorType, std::function<void()> callback,
                    bool newDesign);
    // The popup's button: hides the popup, then runs the callback when one was given.
    void OnTryAgainClicked();

    // Every call of Initialize, oldest first.
    const std::vector<Shown>& ShownErrors() const { return _shown; }

private:
    std::vector<Shown> _shown;
    std::function<void()> _callback;
};
