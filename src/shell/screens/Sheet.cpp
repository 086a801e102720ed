/*
 * Serves one popup view for many questions: Show picks a variant from the signal, and tables keyed
 * by the variant set its texts and decide what its buttons do. Build makes the child views, Start
 * or the first Show fills the tables, and OnEnable wires the two buttons. A press runs the
 * variant's table entry, which calls the opener's callback and, except for the version notices,
 * goes on to FinishClose. A callback may open the sheet again while it runs, so the closing code
 * compares _shows before and after and copies each callback before calling it.
 */
#include "shell/screens/Sheet.h"

#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/locale/Localization.h"
#include "platform/world/ParticleSystem.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "shell/services/NotificationHandler.h"
#include "shell/model/Strings.h"
#include "shell/screens/ViewBuilder.h"

namespace {

// The variants whose sheet has only the confirming button.
bool HasNoSecondButton(SheetType type) {
    // Must list exactly the variants whose notNowLabel is null in FillTables. A variant missing
    // here would show a second button with a stale label and no action behind it.
    return type == SheetType::HappyBirthdaySheet || type == SheetType::VersionRequiredSheet ||
           type == SheetType::JointsInfoSheet || type == SheetType::PosesInfoSheet;
}

// Uses find rather than operator[], so a type without an entry does nothing and leaves no empty
// entry in the table.
void Run(const std::map<SheetType, std::function<void()>>& table, SheetType type) {
    auto entry = table.find(type);
    if (entry != table.end() && entry->second) entry->second();
}

} // namespace

Sheet* Sheet::Build(platform::GameObject& view) {
    auto* sheet = view.AddComponent<Sheet>();
    auto* layout = ViewBuilder::View("CanvasLayout3", &view);
    layout->SetActive(false);
    sheet->_canvasLayout3 = layout;
    auto* simpleView = ViewBuilder::Container("SimpleView", &view);
    simpleView->SetShowAnimation(platform::UIView::Animation::SlideFromBottom);
    sheet->_simpleView = simpleView;
    auto* panel = simpleView->gameObject();
    auto* pictures = ViewBuilder::View("Ruvi", panel);
    // The position in _ruviImages is the SheetType number, so pictures are made for unused numbers
    // too: GoalReached is 16 and needs the seventeenth picture. They start hidden, and Show turns
    // on the one it needs.
    for (int i = 0; i < RuviImageCount; ++i) {
        auto* picture = ViewBuilder::Picture("Ruvi" + std::to_string(i), pictures);
        picture->gameObject()->SetActive(false);
        sheet->_ruviImages.push_back(picture);
    }
    sheet->_titleLabel = ViewBuilder::Label("Title", panel);
    sheet->_textLabel = ViewBuilder::Label("Text", panel);
    sheet->_okButton = ViewBuilder::BouncyButton("Ok", panel);
    sheet->_okButtonLabel = ViewBuilder::LabelOf(sheet->_okButton.Get());
    sheet->_notNowButton = ViewBuilder::BouncyButton("NotNow", panel);
    sheet->_notNowButtonLabel = ViewBuilder::LabelOf(sheet->_notNowButton.Get());
    auto* confetti = ViewBuilder::View("Confetti", &view);
    sheet->_confettiAnimation = confetti->AddComponent<platform::ParticleSystem>();
    confetti->SetActive(false);
    return sheet;
}

void Sheet::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _notificationHandler = container.TryResolve<NotificationHandler>();
}

void Sheet::Start() {
    // Show repeats both steps when needed, so it does not depend on Start having run first.
    _canvas = GetComponentInParent<platform::Canvas>(true);
    FillTables();
}

void Sheet::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<Sheet> self(this);
    if (auto* ok = _okButton.Get()) ok->onClick.AddListener([self] {
        if (self) self->OnOkClicked();
    });
    if (auto* notNow = _notNowButton.Get()) notNow->onClick.AddListener([self] {
        if (self) self->OnCancelClicked();
    });
}

void Sheet::OnDisable() {
    ScreenBase::OnDisable();
    // Undoes OnEnable. Without this, each further enable would add another listener and one press
    // would run its action more than once.
    if (auto* ok = _okButton.Get()) ok->onClick.RemoveAllListeners();
    if (auto* notNow = _notNowButton.Get()) notNow->onClick.RemoveAllListeners();
}

// Binds nothing yet: the returned action does so when a table runs it. It captures copies of the
// Ref and the key, so it does not depend on the caller's references.
Sheet::Action Sheet::SetText(const platform::Ref<platform::Text>& label, const std::string& key) {
    return [label, key] {
        if (auto* text = label.Get()) platform::LocalizedLabel::Bind(text, key);
    };
}

// Turns one row per variant into entries of six tables. Start and Show both call it, and
// _tablesFilled makes a second call return at once. The label Refs must be set by Build
// beforehand, because SetText copies them as they are now.
void Sheet::FillTables() {
    if (_tablesFilled) return;
    _tablesFilled = true;
    struct Variant {
        ::SheetType type;
        const std::string& title;
        const std::string& text;
        const std::string& okLabel;
        const std::string* notNowLabel; // null: the second button is hidden
        enum { Yes, No, Callback } okAction;
    };
    // Yes runs the confirm callback and closes, No runs the cancel callback and closes, and
    // Callback runs the confirm callback without closing. A notice with a single dismissing button
    // therefore uses No: its Ok button reports a cancel.
    const Variant variants[] = {
        {::SheetType::HappyBirthdaySheet, Strings::HappyBirthday_Title, Strings::HappyBirthday_Text,
         Strings::HappyBirthday_Button, nullptr, Variant::No},
        {::SheetType::MountainSheetPremium, Strings::Mountain_Title, Strings::Mountain_Text2,
         Strings::Mountain_ButtonText2, &Strings::Common_NoThanks, Variant::Yes},
        {::SheetType::VersionAvailableSheet, Strings::VersionPopup_UpdateAvailableTitle,
         Strings::VersionPopup_UpdateAvailableText, Strings::VersionPopup_UpdateAvailableButton,
         &Strings::Common_NotNow, Variant::Callback},
        {::SheetType::VersionRequiredSheet, Strings::VersionPopup_UpdateRequiredTitle,
         Strings::VersionPopup_UpdateRequiredText, Strings::VersionPopup_UpdateRequiredButton, nullptr,
         Variant::Callback},
        {::SheetType::JointsInfoSheet, Strings::RoutineBody_BodyFilter1, Strings::RoutineBody_BodyFilterPopupText,
         Strings::Common_Gotit, nullptr, Variant::No},
        {::SheetType::PosesInfoSheet, Strings::RoutinePoses_PositionFilter,
         Strings::RoutinePoses_PositionFilterPopupText, Strings::Common_Gotit, nullptr, Variant::No},
        {::SheetType::DeleteAccountSheet, Strings::DeleteAccount_Title, Strings::DeleteAccount_Message,
         Strings::DeleteAccount_Button, &Strings::DeleteAccount_NoButton, Variant::Yes},
        {::SheetType::PushNotificationsSheet, Strings::PushNotificationsPopup_Title,
         Strings::PushNotificationsPopup_Message, Strings::PushNotificationsPopup_TurOnnotifications,
         &Strings::Common_NoThanks, Variant::Yes},
        {::SheetType::HealthSheet, Strings::HealthPopup_Title, Strings::HealthPopup_Message,
         Strings::HealthPopup_Button, &Strings::Common_NoThanks, Variant::Yes},
        {::SheetType::OnboardingSheet, Strings::OnboardingSheet_Title, Strings::OnboardingSheet_Message,
         Strings::OnboardingSheet_Button, &Strings::Onboarding_WaitGoBack, Variant::Yes},
        {::SheetType::FriendlyReminder, Strings::FriendlyReminder_Title, Strings::FriendlyReminder_Text,
         Strings::FriendlyReminder_Button, &Strings::Common_NotNow, Variant::Yes},
        {::SheetType::GoalReached, Strings::GoalReached_Title, Strings::GoalReached_Text,
         Strings::GoalReached_Button, &Strings::GoalReached_Dismiss, Variant::Yes},
    };
    platform::Ref<Sheet> self(this);
    const Action yes = [self] {
        if (self) self->ClosePopUpYesInvoke();
    };
    const Action no = [self] {
        if (self) self->ClosePopUpCancelInvoke();
    };
    // Runs the opener's confirm callback and leaves the sheet up.
    const Action callback = [self] {
        if (self && self->_okCallback) {
            // Copied first: the callback may show the sheet again, which assigns _okCallback, and
            // a function must not be replaced while it runs.
            Action confirm = self->_okCallback;
            confirm();
        }
    };
    for (const auto& variant : variants) {
        _titlesDictionary[variant.type] = SetText(_titleLabel, variant.title);
        _textsDictionary[variant.type] = SetText(_textLabel, variant.text);
        _okButtonDictionary[variant.type] = SetText(_okButtonLabel, variant.okLabel);
        _okMethodDictionary[variant.type] =
            variant.okAction == Variant::Yes ? yes : variant.okAction == Variant::No ? no : callback;
        if (variant.notNowLabel) {
            _notNowButtonDictionary[variant.type] = SetText(_notNowButtonLabel, *variant.notNowLabel);
            _cancelMethodDictionary[variant.type] = no;
        }
    }
}

platform::GameObject* Sheet::RuviImage(::SheetType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(_ruviImages.size()) || !_ruviImages[index]) return nullptr;
    return _ruviImages[index]->gameObject();
}

void Sheet::Show(const GoToScreenSignal& gotoScreenSignal) {
    // The base sees the signal before the name check, also when it is meant for another screen.
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    FillTables();
    if (!_canvas) _canvas = GetComponentInParent<platform::Canvas>(true);
    // Counted before the new opener's callbacks can run, so a close in progress can tell that the
    // sheet was opened again.
    ++_shows;
    HideAllRuviImages();
    if (auto* layout = _canvasLayout3.Get()) layout->SetActive(true);
    _sheetType = gotoScreenSignal.SheetType;
    if (auto* picture = RuviImage(_sheetType)) picture->SetActive(true);

    Run(_titlesDictionary, _sheetType);
    if (auto* text = _textLabel.Get()) text->gameObject()->SetActive(true);
    Run(_textsDictionary, _sheetType);
    Run(_okButtonDictionary, _sheetType);
    if (auto* notNow = _notNowButton.Get()) notNow->gameObject()->SetActive(!HasNoSecondButton(_sheetType));
    Run(_notNowButtonDictionary, _sheetType);

    // Replaced even when the signal carries none, so a callback of an earlier opener cannot run
    // for this one.
    _okCallback = gotoScreenSignal.ConfirmCallback;
    _cancelCallback = gotoScreenSignal.CancelCallback;
    if (auto* view = _simpleView.Get()) {
        // Hiding at once first makes the slide-in play from the start even if the sheet is already
        // up.
        view->InstantHide();
        view->Show();
    }
    if (_sheetType == ::SheetType::GoalReached) ConfettiStart();
    if (_sheetType == ::SheetType::VersionAvailableSheet || _sheetType == ::SheetType::VersionRequiredSheet)
        LogEvent("version_popup_screen", {});
    if (_sheetType == ::SheetType::OnboardingSheet) LogEvent("ready_to_stretch_sheet", "ready to stretch sheet");
}

// An empty recordingName sends the event to the handler alone, as the version notices do. The two
// receivers are independent: without a handler the recording is still sent.
void Sheet::LogEvent(const std::string& eventName, const std::string& recordingName) {
    if (_notificationHandler) _notificationHandler->LogEvent(eventName);
    if (!recordingName.empty()) platform::Services::SessionRecording().SendEvent(recordingName);
}

void Sheet::OnOkClicked() {
    if (!IsActive) return;
    platform::Ref<Sheet> self(this);
    ViewBuilder::Bounce(_okButton.Get(), [self] {
        if (self) self->OkClickedCallback();
    });
}

void Sheet::OkClickedCallback() { Run(_okMethodDictionary, _sheetType); }

void Sheet::OnCancelClicked() {
    // FinishClose clears IsActive, so presses during the hide animation are ignored.
    if (!IsActive) return;
    Run(_cancelMethodDictionary, _sheetType);
}

void Sheet::ClosePopUpYesInvoke() {
    if (_sheetType == ::SheetType::OnboardingSheet)
        LogEvent("button_click_get_stretching", "button click get stretching");
    // Taken before the callback. If _shows is 3 here and the callback opens the sheet again, Show
    // makes it 4, and FinishClose(3) leaves the new variant up.
    const int showsBefore = _shows;
    if (Action callback = _okCallback) callback();
    FinishClose(showsBefore);
}

void Sheet::ClosePopUpCancelInvoke() {
    if (_sheetType == ::SheetType::OnboardingSheet) LogEvent("button_click_wait_go_back", "button click wait go back");
    // Kept because a callback that shows the sheet again overwrites _sheetType; the birthday check
    // below must use the variant that was answered.
    const ::SheetType closing = _sheetType;
    const int showsBefore = _shows;
    if (Action callback = _cancelCallback) callback();
    FinishClose(showsBefore);
    if (closing == ::SheetType::HappyBirthdaySheet) GoToScreen(ScreenName::Home, ScreenName::Sheet);
}

void Sheet::FinishClose(int showsBefore) {
    // The callback opened the sheet again: that variant stays up.
    if (_shows != showsBefore) return;
    IsActive = false;
    // Runs whatever the variant, so a finished close leaves the canvas in overlay mode with or
    // without confetti.
    ConfettiStop();
    PlayHideAnimation(true);
    if (auto* layout = _canvasLayout3.Get()) layout->SetActive(false);
}

void Sheet::HideAllRuviImages() {
    for (auto& picture : _ruviImages)
        if (picture) picture->gameObject()->SetActive(false);
}

void Sheet::ConfettiStart() {
    // An overlay canvas is drawn over whatever the cameras render and would cover the particles;
    // in camera mode they can show in front of it.
    if (auto* canvas = _canvas.Get()) canvas->SetRenderMode(platform::RenderMode::ScreenSpaceCamera);
    if (auto* confetti = _confettiAnimation.Get()) {
        confetti->gameObject()->SetActive(true);
        confetti->Play();
    }
}

void Sheet::ConfettiStop() {
    if (auto* canvas = _canvas.Get()) canvas->SetRenderMode(platform::RenderMode::ScreenSpaceOverlay);
    if (auto* confetti = _confettiAnimation.Get()) {
        confetti->Stop();
        confetti->gameObject()->SetActive(false);
    }
}
