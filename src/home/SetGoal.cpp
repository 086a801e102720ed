/*
 * Builds and runs the screen that edits a goal's frequency and minutes. The dial, the preset
 * buttons and the number field all write _selectedMinutes, and each change is passed on to the
 * other controls. Show requests the stored goal, whose response fills the controls; saving sends
 * the selection, and a successful save goes through the badge check back to the previous screen.
 * Input listeners live only between OnEnable and OnDisable.
 */
#include "home/SetGoal.h"

#include "backend/BadgesData.h"
#include "backend/GoalData.h"
#include "backend/GoalHandler.h"
#include "home/BadgesDetails.h"
#include "home/Wheel.h"
#include "home/WheelMath.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/wiring/DiContainer.h"
#include "platform/world/Camera.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/screens/ErrorTypes.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ViewBuilder.h"

#include <algorithm>
#include <charconv>

SetGoal* SetGoal::Build(platform::GameObject& view) {
    auto* screen = view.AddComponent<SetGoal>();
    screen->_backButton = ViewBuilder::BouncyButton(BackName, &view);
    auto* scroll = ViewBuilder::View("Scroll", &view);
    screen->_scroll = scroll->AddComponent<platform::ScrollRect>();
    auto* content = ViewBuilder::View("Content", scroll);
    screen->_scroll->SetContent(content->GetComponent<platform::RectTransform>());
    auto* frequencies = ViewBuilder::View("Frequencies", content);
    auto* group = frequencies->AddComponent<platform::ToggleGroup>();
    // Lets all toggles be off at once, which is the state OnGetGoalResponse passes through and
    // keeps when the stored status matches no toggle.
    group->SetAllowSwitchOff(true);
    // Names count from 1 but the list counts from 0, so the toggle named with 1 is index 0, and
    // the index is what gets saved.
    for (int i = 1; i <= FrequencyCount; ++i) {
        auto* toggle = ViewBuilder::View(FrequencyPrefix + std::to_string(i), frequencies)->AddComponent<platform::Toggle>();
        toggle->SetGroup(group);
        screen->_stretchStatusToggles.emplace_back(toggle);
    }
    auto* dial = ViewBuilder::Picture(DialName, content);
    auto* wheel = dial->gameObject()->AddComponent<Wheel>();
    wheel->UIElement = dial;
    // The dial works in degrees, so both minute limits are converted with the factor used for
    // every later move.
    wheel->MinimumSteeringAngle = static_cast<float>(LowerMinutesLimit) * WheelMath::DegreesPerMinute;
    wheel->MaximumSteeringAngle = static_cast<float>(UpperMinutesLimit) * WheelMath::DegreesPerMinute;
    auto* fill = ViewBuilder::Picture("Fill", content);
    // The fill is created after the dial; ignoring raycasts keeps it from taking the dial's
    // touches.
    fill->SetRaycastTarget(false);
    wheel->_fillWheel = fill;
    screen->_timeWheel = wheel;
    auto* buttons = ViewBuilder::View("TimeButtons", content);
    // Position i stands for i * MinuteStep minutes. OnEnable repeats this formula from the list
    // index, so the order of the list must not change.
    for (int i = 0; i < TimeButtonCount; ++i) {
        auto* button = ViewBuilder::BouncyButton(MinutesPrefix + std::to_string(i * MinuteStep), buttons);
        ViewBuilder::LabelOf(button)->SetText(std::to_string(i * MinuteStep));
        screen->_timeButtons.emplace_back(button);
    }
    auto* field = ViewBuilder::View(MinutesFieldName, content);
    screen->_timeInput = field->AddComponent<platform::InputField>();
    screen->_timeInput->SetContentType(platform::InputField::ContentType::IntegerNumber);
    screen->_timeInput->SetCharacterLimit(3);
    screen->_timeInput->SetTextComponent(ViewBuilder::Label("Text", field));
    screen->_validationLabel = ViewBuilder::Label("Validation", content);
    screen->_save = ViewBuilder::BouncyButton(SaveName, content);
    auto* shine = ViewBuilder::Picture("Shine", screen->_save->gameObject());
    screen->_save->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    screen->_badgeWonPopup = BadgesDetails::Build(&view);
    return screen;
}

void SetGoal::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _goalHandler = container.Resolve<GoalHandler>();
    _goalData = container.Resolve<GoalData>();
    // This service is optional, so its use in Show is guarded by a null check; the others are
    // required.
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _badgesData = container.Resolve<BadgesData>();
}

// An index outside the list gives null, so a stored status such as -1 simply selects no toggle.
platform::Toggle* SetGoal::FrequencyToggle(int index) const {
    return index >= 0 && index < static_cast<int>(_stretchStatusToggles.size()) ? _stretchStatusToggles[index].Get()
                                                                                 : nullptr;
}

platform::Button* SetGoal::TimeButton(int index) const {
    return index >= 0 && index < static_cast<int>(_timeButtons.size()) ? _timeButtons[index].Get() : nullptr;
}

void SetGoal::OnEnable() {
    ScreenBase::OnEnable();
    // The field and the selection restart together at 0 and hold that until the stored goal
    // arrives.
    if (auto* field = _timeInput.Get()) field->SetTextWithoutNotify("0");
    _selectedMinutes = 0;
    platform::Ref<SetGoal> self(this);
    // The wheel has one callback slot, which is assigned here and emptied in OnDisable, unlike the
    // listener lists below.
    if (auto* wheel = _timeWheel.Get()) wheel->OnWheelReleased = [self] {
        if (self) self->TimeWheelReleased();
    };
    if (auto* field = _timeInput.Get()) field->onEndEdit.AddListener([self](const std::string& text) {
        if (self) self->OnTimeChanged(text);
    });
    if (auto* save = _save.Get()) save->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnSaveClicked();
    });
    for (std::size_t i = 0; i < _timeButtons.size(); ++i)
        if (auto* button = _timeButtons[i].Get()) {
            // Captured by value, so each button keeps its own minutes after the loop moves on.
            const int minutes = static_cast<int>(i) * MinuteStep;
            button->onClick.AddListener([self, minutes] {
                if (self && self->IsActive) self->OnTimeButtonClicked(minutes);
            });
        }
}

void SetGoal::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* wheel = _timeWheel.Get()) wheel->OnWheelReleased = nullptr;
    if (auto* field = _timeInput.Get()) field->onEndEdit.RemoveAllListeners();
    if (auto* save = _save.Get()) save->onClick.RemoveAllListeners();
    for (auto& button : _timeButtons)
        if (button) button->onClick.RemoveAllListeners();
}

void SetGoal::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // Every way out of this screen returns here: back, timeout and a finished save.
    _previousScreen = gotoScreenSignal.PreviousScreenName;
    // A successful save leaves this flag set, so each showing must clear it or Save would stay
    // blocked.
    _saving = false;
    if (auto* scroll = _scroll.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    if (auto* camera = platform::Camera::main()) camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    if (auto* label = _validationLabel.Get()) label->gameObject()->SetActive(false);
    ShowLoading(true);
    platform::Ref<SetGoal> self(this);
    // Set before the request, so a response that comes back at once still finds its handler.
    _goalHandler->OnGetGoalResponse = [self](bool success, const std::string& message) {
        if (self) self->OnGetGoalResponse(success, message);
    };
    _goalHandler->Get();
    if (auto* save = _save.Get())
        if (auto* shine = save->GetComponent<ButtonEffect>()) shine->RestartAnimation(SaveShineDelay);
    if (_notificationHandler) _notificationHandler->LogEvent("setGoal_screen");
}

void SetGoal::OnGetGoalResponse(bool success, const std::string&) {
    HideLoading();
    if (!success) {
        // This frequency is sent on saving unless a toggle is switched on by then.
        _selectedFrequency = FailedLoadFrequency;
        OnTimeButtonClicked(FailedLoadMinutes);
        return;
    }
    for (auto& toggle : _stretchStatusToggles)
        if (toggle) toggle->SetIsOn(false);
    if (auto* toggle = FrequencyToggle(_goalData->stretch_status)) toggle->SetIsOn(true);
    OnTimeButtonClicked(_goalData->set_goal);
}

// Accepts leading spaces and an optional minus sign, then digits up to the end of the text. " 15"
// gives 15, while "15a", "15 ", an empty text and a number too large for int return false. For
// "15a" the number has already been set to 15, so callers must not take a false return to mean it
// is untouched.
bool SetGoal::ReadWholeNumber(const std::string& text, int& number) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin < end && *begin == ' ') ++begin;
    auto [at, error] = std::from_chars(begin, end, number);
    return error == std::errc{} && at == end;
}

void SetGoal::OnTimeButtonClicked(int minutes) {
    auto* wheel = _timeWheel.Get();
    // A press during a move is dropped whole, so the selection cannot drift from where the dial is
    // heading.
    if (wheel && wheel->IsMoving) return;
    // Starts at -1 so that an empty field is not mistaken for a shown 0.
    int shown = -1;
    if (auto* field = _timeInput.Get()) ReadWholeNumber(field->text(), shown);
    // Pressing 0 while the field already reads 0 picks the upper limit, so this one button reaches
    // both ends of the dial.
    if (minutes == 0 && shown == 0) minutes = UpperMinutesLimit;
    // The selection changes at once; the field catches up through Update while the wheel moves.
    _selectedMinutes = minutes;
    if (wheel) wheel->MoveTo(static_cast<float>(minutes) * WheelMath::DegreesPerMinute);
}

int SetGoal::DialMinutes() const {
    const auto* wheel = _timeWheel.Get();
    if (!wheel) return _selectedMinutes;
    const int minutes = WheelMath::ShownMinutes(wheel->Angle());
    // A reading of 0 can mean the start or a nearly full turn. Within half a minute's angle of 360
    // degrees it counts as the upper limit, otherwise it stays 0.
    if (minutes == 0 && wheel->WheelAngle() >= 360.0f - WheelMath::DegreesPerMinute / 2.0f) return UpperMinutesLimit;
    return minutes;
}

// Changes only the text, not _selectedMinutes, which is settled when the wheel is released.
void SetGoal::ShowDialMinutes() {
    if (auto* field = _timeInput.Get()) field->SetTextWithoutNotify(std::to_string(DialMinutes()));
}

void SetGoal::TimeWheelReleased() {
    // The goal keeps to the minutes a goal can have; the field shows what will be saved.
    _selectedMinutes = std::clamp(DialMinutes(), LowerMinutesLimit, UpperMinutesLimit);
    if (auto* field = _timeInput.Get()) field->SetTextWithoutNotify(std::to_string(_selectedMinutes));
}

void SetGoal::OnTimeChanged(const std::string& text) {
    // An empty field keeps the selection; Update writes it back once the field loses focus.
    if (text.empty()) return;
    int minutes = 0;
    // Anything but a whole number leaves the goal as it was and shows it again.
    if (!ReadWholeNumber(text, minutes)) {
        if (auto* field = _timeInput.Get()) field->SetTextWithoutNotify(std::to_string(_selectedMinutes));
        return;
    }
    // Three typed characters can still fall outside the limits, so the value is clamped before the
    // field and dial receive it.
    _selectedMinutes = std::clamp(minutes, LowerMinutesLimit, UpperMinutesLimit);
    if (auto* field = _timeInput.Get()) field->SetTextWithoutNotify(std::to_string(_selectedMinutes));
    if (auto* wheel = _timeWheel.Get()) wheel->UpdateAngle(static_cast<float>(_selectedMinutes) * WheelMath::DegreesPerMinute);
}

void SetGoal::Update() {
    ScreenBase::Update();
    auto* wheel = _timeWheel.Get();
    auto* field = _timeInput.Get();
    if (!field) return;
    // While the dial turns or is held, its reading replaces whatever the field shows.
    if (wheel && (wheel->IsMoving || wheel->WheelBeingHeld())) ShowDialMinutes();
    // Waiting for the focus to leave lets the user clear the field and type a new number.
    if (field->text().empty() && !field->isFocused()) field->SetTextWithoutNotify(std::to_string(_selectedMinutes));
}

// Gaining and losing focus are treated alike: text still being typed is read, clamped and shown as
// if editing had ended, and an empty field is refilled.
void SetGoal::OnApplicationFocus(bool) {
    if (!IsActive) return;
    auto* field = _timeInput.Get();
    if (!field) return;
    if (field->text().empty()) field->SetTextWithoutNotify(std::to_string(_selectedMinutes));
    else OnTimeChanged(field->text());
}

void SetGoal::OnSaveClicked() {
    // Blocks a second tap during the bounce and the request. Only a failed save or the next Show
    // opens it again.
    if (_saving) return;
    _saving = true;
    platform::Ref<SetGoal> self(this);
    ViewBuilder::Bounce(_save.Get(), [self] {
        if (self) self->SaveButtonCallback();
    });
}

void SetGoal::SaveButtonCallback() {
    if (auto* label = _validationLabel.Get()) label->gameObject()->SetActive(false);
    // With no toggle on, _selectedFrequency keeps its earlier value; if several were on, the
    // highest index would win.
    for (int i = 0; i < FrequencyCount; ++i)
        if (auto* toggle = FrequencyToggle(i); toggle && toggle->isOn()) _selectedFrequency = i;
    ShowLoading(true);
    platform::Ref<SetGoal> self(this);
    _goalHandler->OnCreateOrUpdateResponse = [self](bool success, const std::string& message) {
        if (self) self->OnCreateOrUpdateResponse(success, message);
    };
    _goalHandler->CreateOrUpdate(_selectedFrequency, _selectedMinutes, DaysPerWeek);
}

void SetGoal::OnCreateOrUpdateResponse(bool success, const std::string& message) {
    HideLoading();
    if (!success) {
        // Reopened so the user can try again after the error; on success it stays closed while the
        // badge popup is up.
        _saving = false;
        ShowError(message, ErrorTypes::BackendValidation, false);
        return;
    }
    BadgeCheck();
}

// Leaving is handed to the popup as a callback, so the popup decides when the screen changes.
// Without a popup it happens at once.
void SetGoal::BadgeCheck() {
    auto* popup = _badgeWonPopup.Get();
    platform::Ref<SetGoal> self(this);
    auto back = [self] {
        if (self) self->GoToScreen(self->_previousScreen);
    };
    if (!popup) {
        back();
        return;
    }
    popup->ShowWonBadges(_badgesData, back);
}

// Leaves without sending the selection.
void SetGoal::OnBackClicked() { GoToScreen(_previousScreen); }

void SetGoal::TimeoutFallback() { GoToScreen(_previousScreen); }
