/*
 * Takes a feedback text, sends it through the misc handler and moves on to the thank-you screen or
 * shows the error. Show remembers the screen the user came from, and both going back and a
 * successful answer choose their route by it. Submit stays disabled from sending until the answer
 * or the timeout, so one text is not sent twice by repeated taps.
 */
#include "account/Feedback.h"

#include "account/PageViews.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/MiscHandler.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/WaitForEndOfFrame.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/screens/ViewParts.h"

namespace {

constexpr float ShineDelay = 1.0f;

} // namespace

void Feedback::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _miscHandler = container.TryResolve<MiscHandler>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

void Feedback::Awake() {
    ScreenBase::Awake();
    if (_feedback) return;
    platform::GameObject* view = gameObject();
    _feedback = PageViews::Field(FeedbackName, view);
    _feedbackValidationLabel = ViewParts::Part<platform::Text>(view, ValidationName);
    _submitButton = PageViews::Button(SubmitName, "Feedback/Submit", view);
    // Made only when the base screen has not already provided one.
    if (!_backButton) _backButton = PageViews::Button("Back", "Common/Back", view);
}

void Feedback::OnEnable() {
    ScreenBase::OnEnable();
    PageViews::OnBouncedTap(*this, _submitButton.Get(), [this] { OnSubmitClicked(); });
}

void Feedback::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* submit = _submitButton.Get()) submit->onClick.RemoveAllListeners();
}

void Feedback::SetSubmitInteractable(bool interactable) {
    if (auto* submit = _submitButton.Get()) submit->SetInteractable(interactable);
}

void Feedback::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // Signals for other screens must not overwrite _previousScreen or empty a text being written.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _previousScreen = gotoScreenSignal.PreviousScreenName;
    if (auto* field = _feedback.Get()) {
        field->ActivateInputField();
        if (_feedbackValidationLabel) _feedbackValidationLabel->SetText("");
        // Emptied without notifying, so the reset does not count as an edit by the user.
        field->SetTextWithoutNotify("");
        field->ActivateInputField();
    }
    // Focused once more when the frame ends, so that the keyboard opens.
    StartCoroutine(Co_SelectAtEndOfFrame());
    if (auto* shine = _submitButton ? _submitButton->GetComponent<ButtonEffect>() : nullptr) shine->RestartAnimation(ShineDelay);
    if (_analytics) _analytics->LogEvent("feedback_screen");
}

platform::Coroutine Feedback::Co_SelectAtEndOfFrame() {
    co_await platform::WaitForEndOfFrame();
    // Read anew after the wait, since the field may be gone by the end of the frame.
    if (auto* field = _feedback.Get()) field->ActivateInputField();
}

void Feedback::OnBackClicked() {
    if (!IsActive) return;
    // Someone who came from Rate goes back to Home, not to Rate; all others return to Help.
    if (_previousScreen == ::ScreenName::Rate)
        GoToScreen(::ScreenName::Home, ::ScreenName::Feedback);
    else
        GoToScreen(::ScreenName::Help);
}

// The old message goes first, so a corrected text does not keep it. Only an empty text fails: a
// single space passes. A missing field counts as empty.
bool Feedback::Validate() {
    if (_feedbackValidationLabel) _feedbackValidationLabel->SetText("");
    if (_feedback && !_feedback->text().empty()) return true;
    if (_feedbackValidationLabel)
        platform::LocalizedLabel::Bind(_feedbackValidationLabel, "ValidationStrings/FeedbackEmpty");
    return false;
}

void Feedback::OnSubmitClicked() {
    // Validate comes back true only with a field present, which the read of its text below relies
    // on. Without a handler nothing is disabled and no loading starts.
    if (!Validate() || !_miscHandler) return;
    SetSubmitInteractable(false);
    ShowLoading(true);
    platform::Ref<Feedback> self(this);
    // Set before the request goes out, so that even an immediate answer finds its receiver.
    _miscHandler->OnFeedbackResponse = [self](bool success, const std::string& message) {
        if (self) self->OnFeedbackResponse(success, message);
    };
    _miscHandler->Feedback(_feedback->text());
}

void Feedback::OnFeedbackResponse(bool success, const std::string& message) {
    // Undone before the result is looked at, so a failure leaves the form usable with its text
    // still there for another try.
    HideLoading();
    SetSubmitInteractable(true);
    if (!success) {
        ShowError(message, ErrorTypes::BackendValidation, false);
        return;
    }
    // Passes Rate on as the origin, so the next screen can still tell that the feedback began
    // there.
    GoToScreen(::ScreenName::FeedbackSent,
               _previousScreen == ::ScreenName::Rate ? ::ScreenName::Rate : ::ScreenName::Feedback);
}

// Without an answer OnFeedbackResponse does not run, so the button is enabled again here.
void Feedback::TimeoutFallback() { SetSubmitInteractable(true); }
