#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ErrorTypes.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class AccountHandler;
class PopUpInOutAnimation;

// The one error popup of the main scene, outside navigation: ScreenBase::ShowError activates its
// object and fills it. Two designs: the old one (header, message, try-again or resend) and the new
// one for connection and points errors (coach picture, fixed texts, try-again always there).
// Every kind offers a way to close it.
class ErrorPopup : public platform::Component {
public:
    using Action = std::function<void()>;

    // Object names of the popup's parts.
    inline static const std::string OldDesignName = "OldDesign";
    inline static const std::string NewDesignName = "NewDesign";

    // Adds the popup to its object and builds its views.
    static ErrorPopup* Build(platform::GameObject& object);

    void Construct(platform::DiContainer& container) override;

    // A second call while it is up refills it and replaces the kept callback.
    void Initialize(const std::string& message, ErrorTypes errorType, Action callback, bool newDesign);

    // Old design's try-again: bounce, then close and run the callback for Timeout and the filter codes.
    void OnTryAgain();
    // New design's try-again: bounce, then close and run the callback when one was given.
    void OnTryAgainNew();
    // Sends the verification e-mail again and closes; no callback.
    void OnResendClicked();
    // The old design's close, for a popup that has no other button.
    void OnCloseClicked();
    void AfterPopUp() {}

    // What the popup was last filled with.
    const std::string& Message() const { return _message; }
    ErrorTypes ErrorType() const { return _errorType; }
    bool IsNewDesign() const { return _newDesign; }
    bool HasCallback() const { return static_cast<bool>(_callback); }
    bool IsUp() const;

    // Parts, for the scene's script and tests.
    platform::Text* HeaderLabel() const { return _headerLabel.Get(); }
    platform::Text* MessageLabel() const { return _messageLabel.Get(); }
    platform::Button* TryAgainButton() const { return _tryAgain.Get(); }
    platform::Text* TryAgainLabel() const { return _tryAgainLabel.Get(); }
    platform::Button* ResendButton() const { return _resendButton.Get(); }
    platform::Button* CloseButton() const { return _closeButton.Get(); }
    platform::GameObject* OldDesign() const;
    platform::GameObject* NewDesign() const;
    platform::GameObject* RuviImage(int index) const;
    platform::GameObject* NoWiFiIcon() const;
    platform::Text* HeaderLabelNew() const { return _headerLabelNew.Get(); }
    platform::Text* MessageLabelNew() const { return _messageLabelNew.Get(); }
    platform::Text* PointsNotSentTitle() const { return _pointsNotSentTitle.Get(); }
    platform::Text* PointsNotSentText() const { return _pointsNotSentText.Get(); }
    platform::Button* TryAgainNewButton() const { return _tryAgainNew.Get(); }

private:
    void ShowNewDesign(const std::string& message, ErrorTypes errorType);
    void ShowOldDesign(const std::string& message, ErrorTypes errorType);
    void TryAgainButtonCallback();
    void TryAgainButtonCallbackNew();
    void Close();

    platform::Ref<platform::Text> _headerLabel;
    platform::Ref<platform::Text> _messageLabel;
    platform::Ref<platform::Button> _tryAgain;
    platform::Ref<platform::Text> _tryAgainLabel;
    platform::Ref<platform::Button> _resendButton;
    platform::Ref<platform::Button> _closeButton;
    platform::Ref<platform::GameObject> _oldDesignContainer;
    platform::Ref<platform::UIView> _newDesignContainer;
    std::array<platform::Ref<platform::Image>, 3> _ruviImages;
    platform::Ref<platform::Image> _noWiFiIcon;
    platform::Ref<platform::Text> _headerLabelNew;
    platform::Ref<platform::Text> _messageLabelNew;
    platform::Ref<platform::Text> _pointsNotSentTitle;
    platform::Ref<platform::Text> _pointsNotSentText;
    platform::Ref<platform::Button> _tryAgainNew;
    platform::Ref<platform::Image> _blur;
    platform::Ref<PopUpInOutAnimation> _animation;
    std::shared_ptr<AccountHandler> _accountHandler;
    bool _adjustFilters = false;
    Action _callback;
    bool _newDesign = false;
    std::string _message;
    ErrorTypes _errorType = ErrorTypes::Timeout;
};
