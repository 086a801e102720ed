/*
 * Declares a screen that lets the user choose a frequency index and a number of minutes, with the
 * limits both must respect. ScreenBase's hooks are overridden for set-up, showing and leaving, and
 * the handlers between them take the widgets' events and the goal answers. The public accessors
 * lend out the held widgets and the two selected values, while ownership stays with the Ref and
 * shared_ptr members.
 */
#pragma once
#include "home/BadgesDetails.h"
#include "home/Wheel.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

// Forward declarations are enough here because the members are shared_ptrs, which accept a type
// that is still incomplete; code that looks inside these types has to include their headers.
class GoalHandler;
class NotificationHandler;
struct BadgesData;
struct GoalData;

// The daily goal: one of four stretching frequencies and the minutes per day on a dial, a row of
// minute buttons or a typed number. Saving presents each badge it won, then goes back.
class SetGoal : public ScreenBase {
public:
    // As inline variables these strings have one definition in the whole program, but they are
    // built at start-up, so a static initialiser in another file must not count on them being
    // ready.
    inline static const std::string FrequencyPrefix = "Frequency";
    inline static const std::string MinutesPrefix = "Minutes";
    inline static const std::string MinutesFieldName = "MinutesField";
    inline static const std::string SaveName = "Save";
    inline static const std::string BackName = "Back";
    inline static const std::string DialName = "Dial";
    // Counted from zero the choices are 0 to 3, the same range of stretch_status that
    // DemoBackend::UpdateGoal accepts.
    static constexpr int FrequencyCount = 4;
    static constexpr int MinuteStep = 5;
    // Follows from the step and the upper limit: 60 / 5 = 12 steps plus the one for zero. Changing
    // MinuteStep or UpperMinutesLimit means changing this too.
    static constexpr int TimeButtonCount = 13; // 0 to 60 minutes
    // The row's first value, 0, lies under this limit. The demo back end takes 1 to 1440 minutes,
    // so the range here is the narrower one.
    static constexpr int LowerMinutesLimit = 3;
    static constexpr int UpperMinutesLimit = 60;
    static constexpr int DaysPerWeek = 7;
    static constexpr float SaveShineDelay = 1.0f;
    static constexpr int FailedLoadFrequency = 1;
    static constexpr int FailedLoadMinutes = 15;

    static SetGoal* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;
    void TimeoutFallback() override;

    void OnGetGoalResponse(bool success, const std::string& message);
    void OnCreateOrUpdateResponse(bool success, const std::string& message);
    void OnTimeButtonClicked(int minutes);
    void TimeWheelReleased();
    void OnTimeChanged(const std::string& text);
    void OnSaveClicked();
    // What the dial reads: a glide to a full turn reads 0 and counts as the hour.
    int DialMinutes() const;

    int SelectedFrequency() const { return _selectedFrequency; }
    int SelectedMinutes() const { return _selectedMinutes; }
    Wheel* TimeWheel() const { return _timeWheel.Get(); }
    platform::InputField* TimeInput() const { return _timeInput.Get(); }
    platform::Toggle* FrequencyToggle(int index) const;
    platform::Button* TimeButton(int index) const;
    platform::Button* SaveButton() const { return _save.Get(); }
    platform::Text* ValidationLabel() const { return _validationLabel.Get(); }
    BadgesDetails* BadgeWonPopup() const { return _badgeWonPopup.Get(); }

private:
    void SaveButtonCallback();
    void BadgeCheck();
    void ShowDialMinutes();
    static bool ReadWholeNumber(const std::string& text, int& number);

    std::vector<platform::Ref<platform::Toggle>> _stretchStatusToggles;
    platform::Ref<Wheel> _timeWheel;
    std::vector<platform::Ref<platform::Button>> _timeButtons;
    platform::Ref<platform::InputField> _timeInput;
    platform::Ref<platform::Button> _save;
    platform::Ref<platform::Text> _validationLabel;
    platform::Ref<BadgesDetails> _badgeWonPopup;
    platform::Ref<platform::ScrollRect> _scroll;
    int _selectedFrequency = 0;
    // The starting 0 is below LowerMinutesLimit, so it does not count as a goal within the limits.
    int _selectedMinutes = 0;
    ScreenName _previousScreen = ScreenName::Intro;
    bool _saving = false;

    std::shared_ptr<GoalHandler> _goalHandler;
    std::shared_ptr<GoalData> _goalData;
    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<BadgesData> _badgesData;
};
