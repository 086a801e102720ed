/*
 * Declares a form screen made of an input field, a validation label and a submit button, driven by
 * overrides of ScreenBase's lifecycle, back and timeout hooks. The view parts are held as Ref
 * handles, while the two services are held by shared_ptr, so they stay alive at least as long as
 * this screen keeps them.
 */
#pragma once
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

namespace platform {
// Forward declarations are enough for the Ref members below; a source that calls into these
// widgets has to include their own headers.
class Button;
class InputField;
class Text;
} // namespace platform
class IAnalyticsEvents;
class MiscHandler;

// The free-text feedback form, reached from the help menu and from the rating screen; where it
// returns to depends on which.
class Feedback : public ScreenBase {
public:
    inline static const std::string FeedbackName = "FeedbackText";
    inline static const std::string ValidationName = "Validation";
    inline static const std::string SubmitName = "Submit";

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;
    void TimeoutFallback() override;

    void OnSubmitClicked();
    bool Validate();
    void OnFeedbackResponse(bool success, const std::string& message);

    platform::Ref<platform::InputField> _feedback;
    platform::Ref<platform::Text> _feedbackValidationLabel;
    platform::Ref<platform::Button> _submitButton;
    ::ScreenName _previousScreen = ::ScreenName::Help;

private:
    platform::Coroutine Co_SelectAtEndOfFrame();
    void SetSubmitInteractable(bool interactable);

    std::shared_ptr<MiscHandler> _miscHandler;
    std::shared_ptr<IAnalyticsEvents> _analytics;
};
