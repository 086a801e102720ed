/*
 * Runs the form that creates a group challenge or repeats an existing one. Build makes the
 * controls, Construct fetches the shared services, and Show resets the form on each visit, filling
 * it from the old challenge when the user comes from the details screen. Save checks the name and
 * date, registers a response handler and sends the request; the answer then leads to the share
 * popup, to the challenge list or to an error. ChallengeData carries the rematch id in and the
 * list tab to open out.
 */
#include "challenges/GroupChallengeCreate.h"

#include "backend/ChallengeData.h"
#include "backend/ChallengesHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "challenges/ChallengeCellParts.h"
#include "challenges/ChallengeCreateRules.h"
#include "challenges/ChallengeFormParts.h"
#include "challenges/ScrollPickerScrollerController.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/wiring/DiContainer.h"
#include "shell/pickers/Calendar.h"
#include "shell/pickers/CalendarDate.h"
#include "shell/screens/ViewBuilder.h"

#include <algorithm>

using platform::Localization;

namespace {
// Today's default and a picked date both pass through here, so the date label, whose text Save
// sends as it stands, has one format.
std::string Shown(const CalendarDate& date) { return ChallengeCreateRules::ShownDate(date.Year, date.Month, date.Day); }
} // namespace

// Adds the component to the view and fills its references. Listeners are not attached here:
// OnEnable connects save, cancel and the name field, and Show connects the calendar buttons.
GroupChallengeCreate* GroupChallengeCreate::Build(platform::GameObject& view) {
    auto* screen = view.AddComponent<GroupChallengeCreate>();
    screen->_challengeNameInput = ChallengeFormParts::Field(NameFieldName, &view);
    screen->_nameValidationLabel = ViewBuilder::Label(NameErrorName, &view);
    screen->_calendarInputButton = ViewBuilder::BouncyButton(DateName, &view);
    screen->_calendarInput = ViewBuilder::LabelOf(screen->_calendarInputButton.Get());
    screen->_calendarOpenButton = ViewBuilder::BouncyButton(CalendarOpenName, &view);
    screen->_dateValidationLabel = ViewBuilder::Label(DateErrorName, &view);
    screen->_weekToggles = ChallengeFormParts::WeekToggles(&view);
    screen->_minutesScrollPicker = ScrollPickerScrollerController::Build(*ViewBuilder::View(MinutesName, &view));
    screen->_save = ChallengeCellParts::RowButton(SaveName, "", &view, "ChallengeCreate/SAVE");
    screen->_cancel = ViewBuilder::BouncyButton(CancelName, &view);
    platform::LocalizedLabel::Bind(ViewBuilder::LabelOf(screen->_cancel.Get()), "ChallengeCreate/CANCEL");
    auto* calendar = Calendar::Create(&view);
    screen->_calendarObject = calendar;
    // The calendar owns these two buttons; the screen only refers to them so that Show can attach
    // its handlers.
    screen->_calendarSetButton = calendar->SetButton;
    screen->_calendarBackButton = calendar->CloseButton;
    calendar->gameObject()->SetActive(false);
    return screen;
}

void GroupChallengeCreate::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _challengeData = container.Resolve<ChallengeData>();
    _challengesHandler = container.Resolve<ChallengesHandler>();
    // Analytics is optional, so each use tests the pointer. The data and the handler are used
    // without a test and must be registered.
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

void GroupChallengeCreate::OnEnable() {
    ScreenBase::OnEnable();
    // The listeners hold a Ref and test it, so a call that arrives after the screen is gone does
    // nothing.
    platform::Ref<GroupChallengeCreate> self(this);
    ChallengeFormParts::Connect(
        _save.Get(), _cancel.Get(), _challengeNameInput.Get(),
        [self] {
            if (self) self->OnSaveClicked();
        },
        [self] {
            if (self) self->OnBackClicked();
        });
}

void GroupChallengeCreate::OnDisable() {
    ScreenBase::OnDisable();
    ChallengeFormParts::Disconnect(_save.Get(), _cancel.Get());
}

void GroupChallengeCreate::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // The signal may name another screen; the form is then left untouched.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (auto* name = _challengeNameInput.Get()) name->ActivateInputField();
    if (_analytics) _analytics->LogEvent("group_challenge_create_screen");
    // Defaults are set first, and a rematch overwrites them further down. Without this reset, a
    // new challenge would start with the weeks chosen on the last visit.
    ChallengeFormParts::SelectWeeks(_weekToggles, ChallengeFormParts::DefaultWeeks);
    ChallengeFormParts::SetText(_nameValidationLabel.Get(), "");
    ChallengeFormParts::SetText(_dateValidationLabel.Get(), "");

    platform::Ref<GroupChallengeCreate> self(this);
    const auto connect = [self](platform::Button* button, void (GroupChallengeCreate::*handler)()) {
        if (!button) return;
        // Show can run many times on the same buttons. Clearing first keeps one handler per
        // button; otherwise a single tap would call the handler once for each past visit.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    connect(_calendarSetButton.Get(), &GroupChallengeCreate::OnCalendarSetClicked);
    connect(_calendarBackButton.Get(), &GroupChallengeCreate::OnCalendarBackClicked);
    // The calendar icon and the date itself both open the calendar.
    connect(_calendarOpenButton.Get(), &GroupChallengeCreate::OnCalendarClicked);
    connect(_calendarInputButton.Get(), &GroupChallengeCreate::OnCalendarClicked);

    ChallengeFormParts::SetText(_calendarInput.Get(), Shown(CalendarDate::Today()));
    if (auto* name = _challengeNameInput.Get()) name->SetText(Localization::Get("ChallengeCreate/LetMoving"));

    ChallengeData& data = *_challengeData;
    int minutes = ChallengeFormParts::DefaultMinutes;
    // The previous screen alone decides whether this is a rematch. The id must already be in
    // RematchChallengeId, where GroupChallengeDetails writes it before it navigates here.
    _rematch = gotoScreenSignal.PreviousScreenName == ::ScreenName::GroupChallengeDetails;
    if (_rematch) {
        // A row no longer held keeps the defaults; the back end still repeats the challenge of that id.
        const auto& rows = data.ChallengesList;
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&data](const ChallengeItem& r) { return r.ChallengeId == data.RematchChallengeId; });
        if (row != rows.end()) {
            if (auto* name = _challengeNameInput.Get()) name->SetText(row->ChallengeName);
            ChallengeFormParts::SelectWeeks(_weekToggles, ChallengeCreateRules::RematchWeeks(row->Weeks));
            minutes = row->Minutes;
        }
    } else {
        // Save always sends this id, so one left over from an abandoned rematch has to be reset,
        // or an ordinary challenge would be sent as a repeat.
        data.RematchChallengeId = 0;
    }
    // Loaded on every visit because Save and OnBackClicked both clear the picker, and only now
    // because a rematch may have replaced the default minutes.
    ChallengeFormParts::LoadMinutes(_minutesScrollPicker.Get(), minutes);
    ChallengeCellParts::Shine(_save.Get());
}

void GroupChallengeCreate::OnCalendarClicked() {
    // A message about the date is removed as soon as the user goes to pick one.
    ChallengeFormParts::SetText(_dateValidationLabel.Get(), "");
    auto* calendar = _calendarObject.Get();
    if (!calendar) return;
    calendar->gameObject()->SetActive(true);
    calendar->DisablePreviousDates = true;
    // The calendar opens on today each time, not on the date picked before; that date stays in the
    // label until Set is tapped.
    calendar->SetSelectedDate(CalendarDate::Today());
}

void GroupChallengeCreate::OnCalendarSetClicked() {
    auto* calendar = _calendarObject.Get();
    if (!calendar) return;
    ChallengeFormParts::SetText(_calendarInput.Get(), Shown(calendar->SelectedDate()));
    calendar->gameObject()->SetActive(false);
}

// Closes the calendar without touching the label, so the earlier date stands.
void GroupChallengeCreate::OnCalendarBackClicked() {
    if (auto* calendar = _calendarObject.Get()) calendar->gameObject()->SetActive(false);
}

void GroupChallengeCreate::OnSaveClicked() {
    platform::Ref<GroupChallengeCreate> self(this);
    // Save is handed over as the bounce's callback, hence the guarded Ref. The event below records
    // the tap itself, whether or not the form turns out to be valid.
    ViewBuilder::Bounce(_save.Get(), [self] {
        if (self) self->Save();
    });
    if (_analytics) _analytics->LogEvent("button_click_save_challenge_group");
}

void GroupChallengeCreate::Save() {
    ChallengeFormParts::SetText(_nameValidationLabel.Get(), "");
    const std::string name = _challengeNameInput ? _challengeNameInput->text() : std::string();
    // The label's text is the only place where the chosen date is kept. A missing label or field
    // reads as empty and stops the save.
    const std::string date = _calendarInput ? _calendarInput->text() : std::string();
    if (name.empty())
        ChallengeFormParts::SetText(_nameValidationLabel.Get(), Localization::Get("ValidationStrings/ChallengeNameEmpty"));
    if (date.empty())
        ChallengeFormParts::SetText(_dateValidationLabel.Get(), Localization::Get("ValidationStrings/StartDateEmpty"));
    // Both checks run before this return, so an empty name and an empty date are reported
    // together.
    if (name.empty() || date.empty()) return;
    _selectedWeeks = ChallengeFormParts::SelectedWeeks(_weekToggles);
    ShowLoading(true);
    platform::Ref<GroupChallengeCreate> self(this);
    // Set before the request goes out, so that no answer can find the slot without this screen's
    // handler. The handler has one such slot, and each save replaces its content.
    _challengesHandler->OnCreateGroupChallengeResponse = [self](bool success, const std::string& shareUrl,
                                                                const std::string& error) {
        if (self) self->OnCreateGroupChallengeResponse(success, shareUrl, error);
    };
    auto* picker = _minutesScrollPicker.Get();
    ChallengeCreateRules::SendGroup(*_challengesHandler, name, date,
                                    picker ? picker->SelectedValue : ChallengeFormParts::DefaultMinutes, _selectedWeeks,
                                    _challengeData->RematchChallengeId);
    // Cleared only after SelectedValue has been read for the request.
    if (picker) picker->Clear();
}

void GroupChallengeCreate::OnCreateGroupChallengeResponse(bool success, const std::string& shareUrl,
                                                          const std::string& error) {
    // Comes first so that the loading display ends on failure as well as on success.
    HideLoading();
    if (!success) {
        ShowError(ChallengeCreateRules::GroupErrorText(error, shareUrl), ErrorTypes::BackendValidation, false);
        return;
    }
    // A rematch skips the share popup and goes to the list's Pending tab.
    if (_rematch) {
        _challengeData->RedirectionTab = ChallengeTabs::Pending;
        GoToScreen(::ScreenName::ChallengeList);
        return;
    }
    // The popup's message is the translated invitation, one space and the share address.
    ShowPopup(::ScreenName::GroupChallengePopup, nullptr, nullptr, "group",
              Localization::Get("GroupChallengePopup/InviteMsg") + " " + shareUrl);
}

void GroupChallengeCreate::OnBackClicked() {
    if (auto* picker = _minutesScrollPicker.Get()) picker->Clear();
    // Leaving without saving returns to the New tab, unlike a finished rematch, which opens
    // Pending.
    _challengeData->RedirectionTab = ChallengeTabs::New;
    GoToScreen(::ScreenName::ChallengeList);
}
