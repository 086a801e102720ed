/*
 * Declares the screen for setting up a group challenge. Build fills the public control references,
 * Show prepares them for a new challenge or a rematch, and the click handlers lead to the private
 * Save, whose answer comes back through OnCreateGroupChallengeResponse. The controls are held as
 * Ref and tested before most uses, while the services are shared pointers set by Construct.
 */
#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class GameObject;
class InputField;
class Text;
class Toggle;
} // namespace platform
class Calendar;
class ChallengesHandler;
class IAnalyticsEvents;
class ScrollPickerScrollerController;
struct ChallengeData;

// Creates a group challenge with a start date, or repeats one when opened from its details.
class GroupChallengeCreate : public ScreenBase {
public:
    inline static const std::string DateFormat = "M / d / yyyy";
    // Names given to the child objects that Build creates.
    inline static const std::string NameFieldName = "Name";
    inline static const std::string DateName = "StartDate";
    inline static const std::string CalendarOpenName = "OpenCalendar";
    inline static const std::string MinutesName = "Minutes";
    inline static const std::string NameErrorName = "NameError";
    inline static const std::string DateErrorName = "DateError";
    inline static const std::string SaveName = "Save";
    inline static const std::string CancelName = "Cancel";

    // Adds the screen to view and returns it; the view's object owns the component.
    static GroupChallengeCreate* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnSaveClicked();
    // shareUrl is used for the popup after a new challenge; a rematch ignores it on success.
    void OnCreateGroupChallengeResponse(bool success, const std::string& shareUrl, const std::string& error);
    void OnCalendarClicked();
    void OnCalendarSetClicked();
    void OnCalendarBackClicked();

    platform::Ref<platform::InputField> _challengeNameInput;
    platform::Ref<ScrollPickerScrollerController> _minutesScrollPicker;
    std::vector<platform::Ref<platform::Toggle>> _weekToggles;
    platform::Ref<platform::Text> _nameValidationLabel;
    platform::Ref<platform::Text> _dateValidationLabel;
    // The label on the date button. Its text doubles as the stored start date.
    platform::Ref<platform::Text> _calendarInput;
    // Inactive except while the user is picking a date.
    platform::Ref<Calendar> _calendarObject;
    platform::Ref<platform::Button> _calendarSetButton;
    platform::Ref<platform::Button> _calendarBackButton;
    platform::Ref<platform::Button> _calendarOpenButton;
    platform::Ref<platform::Button> _calendarInputButton;
    platform::Ref<platform::Button> _save;
    platform::Ref<platform::Button> _cancel;

    bool Rematch() const { return _rematch; }

private:
    // Reached from OnSaveClicked through the button's bounce. Sends nothing while the name or date
    // is empty.
    void Save();

    std::shared_ptr<ChallengeData> _challengeData;
    std::shared_ptr<ChallengesHandler> _challengesHandler;
    // Null when no analytics is registered.
    std::shared_ptr<IAnalyticsEvents> _analytics;
    // Read from the toggles on each valid save, so the initial 2 is never sent.
    int _selectedWeeks = 2;
    // Decided anew by each Show, and read when the answer arrives to choose where to go next.
    bool _rematch = false;
};
