/*
 * Lets the user edit the profile and sends it to the back end. Awake gathers the controls once,
 * and Show refills them from the shared record and clears what an earlier visit left. A save runs
 * from the bounce through Validate to UpdateProfile, and its answer arrives in one of two
 * callbacks: the plain one returns to the profile, while the one for a changed email shows a popup
 * and signs the user out. _signingOut links Logout, Show and TimeoutFallback, so that the wait for
 * the sign-out ends just once.
 */
#include "account/ProfileEdit.h"

#include "account/LocalSignOut.h"
#include "account/PageViews.h"
#include "account/ProfileFields.h"
#include "backend/AccountHandler.h"
#include "backend/ChibiRuviData.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/ProfileData.h"
#include "backend/ProfileHandler.h"
#include "platform/locale/Localization.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/PictureScaler.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/services/IGalleryPicker.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/wiring/DiContainer.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/pickers/Calendar.h"
#include "shell/helpers/RawImageExtensions.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"
#include "shell/model/Languages.h"
#include "shell/model/Strings.h"

#include <algorithm>
#include <cctype>

using platform::Localization;

namespace {

// Used both to compare gender words and to send them in lower case. The unsigned char cast keeps
// std::tolower defined for bytes outside ASCII.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Does nothing when the label is missing.
void SetText(const platform::Ref<platform::Text>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

// An empty key means there is no message, so the result is empty text and no lookup takes place.
std::string Translated(const std::string& key) { return key.empty() ? std::string() : Localization::Get(key); }

} // namespace

void ProfileEdit::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _profileHandler = container.TryResolve<ProfileHandler>();
    _accountHandler = container.TryResolve<AccountHandler>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
    _chibiRuviData = container.TryResolve<ChibiRuviData>();
}

void ProfileEdit::Awake() {
    ScreenBase::Awake();
    // _nameInput marks the controls as gathered, so a second Awake changes nothing.
    if (_nameInput) return;
    platform::GameObject* view = gameObject();
    _image = ViewParts::Part<platform::RawImage>(ViewParts::Child(view, "Frame"), ImageName);
    _selectPhotoButton = PageViews::Button(SelectPhotoName, "ProfileEdit/SelectImage", view);
    // Each message label is named after its field with the common suffix added.
    auto validation = [view](const std::string& field) {
        return ViewParts::Part<platform::Text>(view, field + ValidationSuffix);
    };
    _nameInput = PageViews::Field(NameName, view);
    _nameValidationLabel = validation(NameName);
    _usernameInput = PageViews::Field(UserNameName, view);
    _usernameValidationLabel = validation(UserNameName);
    _dateOfBirthInput = PageViews::Field(DateOfBirthName, view);
    _dateButton = PageViews::Button(DateButtonName, "ProfileEdit/DateButton", view);
    _calendarButton = PageViews::Button(CalendarButtonName, "ProfileEdit/Calendar", view);
    _dateValidationLabel = validation(DateOfBirthName);
    _heightLabel = ViewParts::Part<platform::Text>(view, HeightLabelName);
    _heightInput = PageViews::Field(HeightName, view);
    _heightValidationLabel = validation(HeightName);
    _weightLabel = ViewParts::Part<platform::Text>(view, WeightLabelName);
    _weightInput = PageViews::Field(WeightName, view);
    _weightValidationLabel = validation(WeightName);
    _emailInput = PageViews::Field(EmailName, view);
    _emailInput->SetContentType(platform::InputField::ContentType::EmailAddress);
    _emailValidationLabel = validation(EmailName);
    _maleToggleButton = PageViews::Toggle(MaleName, "Common/" + MaleName, view);
    _femaleToggleButton = PageViews::Toggle(FemaleName, "Common/" + FemaleName, view);
    _otherToggleButton = PageViews::Toggle(OtherName, "Common/" + OtherName, view);
    _save = PageViews::Button(SaveName, "ProfileEdit/Save", view);
    _cancel = PageViews::Button(CancelName, "ProfileEdit/Cancel", view);
    if (!_backButton) _backButton = PageViews::Button("Back", "Common/Back", view);
    Calendar* calendar = nullptr;
    if (auto* existing = view->FindChild(CalendarName)) calendar = existing->GetComponent<Calendar>();
    // Built only when the scene has no child of that name with a Calendar component.
    if (!calendar) calendar = Calendar::Create(view, CalendarName);
    _calendar = calendar;
    _calendarObject = calendar->gameObject();
    // The calendar owns these two buttons; they are kept here so that Show can wire them to this
    // screen.
    _calendarSetButton = calendar->SetButton.Get();
    _calendarBackButton = calendar->CloseButton.Get();
    // Hidden until OnCalendarClicked opens it.
    _calendarObject->SetActive(false);
}

void ProfileEdit::OnEnable() {
    ScreenBase::OnEnable();
    if (_usernameInput) _usernameInput->SetCharacterLimit(MaxUserNameCharacters);
    platform::Ref<ProfileEdit> self(this);
    // The tap runs at once, without a bounce, because OnSaveClicked and OnCancelClicked play their
    // own before they act.
    auto wire = [this](platform::Button* button, void (ProfileEdit::*operation)()) {
        PageViews::OnTap(*this, button, [this, operation] { (this->*operation)(); });
    };
    wire(_selectPhotoButton.Get(), &ProfileEdit::OnSelectPhotoClicked);
    wire(_save.Get(), &ProfileEdit::OnSaveClicked);
    wire(_cancel.Get(), &ProfileEdit::OnCancelClicked);
    // Runs when editing ends and not on each keystroke, so the unit is not added while the user is
    // still typing the number.
    if (auto* height = _heightInput.Get())
        height->onEndEdit.AddListener([self](const std::string& text) {
            if (self) self->OnHeightChanged(text);
        });
    if (auto* weight = _weightInput.Get())
        weight->onEndEdit.AddListener([self](const std::string& text) {
            if (self) self->OnWeightChanged(text);
        });
}

void ProfileEdit::OnDisable() {
    ScreenBase::OnDisable();
    // Clears just what OnEnable wired. The calendar's buttons are not among them, since Show
    // clears those itself before wiring them.
    for (auto* button : {_selectPhotoButton.Get(), _save.Get(), _cancel.Get()})
        if (button) button->onClick.RemoveAllListeners();
    for (auto* field : {_heightInput.Get(), _weightInput.Get()})
        if (field) field->onEndEdit.RemoveAllListeners();
}

// Off while an update is under way, which prevents a second send. Show, a failed answer and
// TimeoutFallback turn it on again.
void ProfileEdit::SetSaveEnabled(bool enabled) {
    if (auto* save = _save.Get()) save->SetInteractable(enabled);
}

void ProfileEdit::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // The sign-out's answer leads to Login; this screen's watchdog has nothing more to wait for.
    if (_signingOut && gotoScreenSignal.ScreenName == ::ScreenName::Login) {
        _signingOut = false;
        HideLoading();
    }
    // The sign-out check has to stand above this line, because the signal it waits for names Login
    // and not this screen.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    ShowLoading(true);
    AlignElementsAndroid();
    if (_nameInput) _nameInput->ActivateInputField();

    // Show can run many times between enabling and disabling, so the old listeners go first;
    // otherwise one tap would run the operation several times.
    auto rewire = [this](platform::Button* button, void (ProfileEdit::*operation)()) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        PageViews::OnTap(*this, button, [this, operation] { (this->*operation)(); });
    };
    rewire(_calendarButton.Get(), &ProfileEdit::OnCalendarClicked);
    // The date button opens the calendar just as the calendar button does.
    rewire(_dateButton.Get(), &ProfileEdit::OnCalendarClicked);
    rewire(_calendarBackButton.Get(), &ProfileEdit::OnCalendarBackClicked);
    rewire(_calendarSetButton.Get(), &ProfileEdit::OnCalendarSetClicked);

    // Forgets a picture chosen on an earlier visit, so that the next save does not send it.
    _profileImageString.clear();
    _profileImageBytes.clear();
    // A successful save leaves the button disabled, so it has to be turned on here for the next
    // visit.
    SetSaveEnabled(true);
    for (auto* label : {_nameValidationLabel.Get(), _usernameValidationLabel.Get(), _dateValidationLabel.Get(),
                        _heightValidationLabel.Get(), _weightValidationLabel.Get(), _emailValidationLabel.Get()})
        if (label) label->SetText("");

    // Works on a copy, and on an empty profile when there is no record.
    const ProfileData profile = _profileData ? *_profileData : ProfileData{};
    // Keeps an older download from finishing later and replacing the newer picture.
    if (_download.IsRunning()) StopCoroutine(_download);
    _download = StartCoroutine(DownloadImage(profile.profilepic));

    const bool metric = ProfileFields::Metric();
    const std::string heightUnit = ProfileFields::HeightUnit(metric);
    const std::string weightUnit = ProfileFields::WeightUnit(metric);
    // The fields are filled without notifying, so this does not count as the user's own editing.
    if (_nameInput) _nameInput->SetTextWithoutNotify(profile.firstname + " " + profile.lastname);
    if (_usernameInput) _usernameInput->SetTextWithoutNotify(profile.username);
    if (_dateOfBirthInput) _dateOfBirthInput->SetTextWithoutNotify(ProfileFields::BirthDateText(profile.birthdate));
    if (_weightInput) _weightInput->SetTextWithoutNotify(ProfileFields::WithUnit(profile.weight, weightUnit));
    if (_heightInput) _heightInput->SetTextWithoutNotify(ProfileFields::WithUnit(profile.height, heightUnit));
    SetText(_weightLabel, Localization::Get("Common/Weight") + " (" + weightUnit + ")");
    SetText(_heightLabel, Localization::Get("Common/Height") + " (" + heightUnit + ")");
    if (_emailInput) _emailInput->SetTextWithoutNotify(profile.email);

    const std::string gender = Lower(profile.gender);
    const std::pair<platform::Toggle*, const std::string*> toggles[] = {
        {_maleToggleButton.Get(), &Strings::Male}, {_femaleToggleButton.Get(), &Strings::Female}, {_otherToggleButton.Get(), &Strings::Other}};
    // At most the toggle matching the stored word is on; with an empty gender all three are off.
    // Each is set without notifying, as the fields are.
    for (const auto& [toggle, word] : toggles)
        if (toggle) toggle->SetIsOnWithoutNotify(!gender.empty() && gender == Lower(*word));

    if (auto* shine = _save ? _save->GetComponent<ButtonEffect>() : nullptr) shine->RestartAnimation(0.0f);
    if (_analytics) _analytics->LogEvent("profileEdit_screen");
}

// Called from each Show aimed at this screen with no platform check, whatever the name suggests,
// so a language changed between visits takes effect.
void ProfileEdit::AlignElementsAndroid() {
    // The gender words differ in length by language; the toggles after the first follow them.
    const int language = Languages::GetLanguageIndex();
    // Moves a toggle along x alone; its y and z stay as the scene set them.
    auto placeX = [](platform::Toggle* toggle, float x) {
        if (!toggle) return;
        platform::Transform* transform = toggle->transform();
        glm::vec3 position = transform->localPosition();
        position.x = x;
        transform->SetLocalPosition(position);
    };
    // The first toggle stays in place. With language index 3 the female toggle goes to 14.1 and
    // the other one to 124.9, as only index 2 shifts the latter, to 137.4.
    placeX(_femaleToggleButton.Get(), language == 2 ? 25.2f : language == 3 ? 14.1f : -0.6f);
    placeX(_otherToggleButton.Get(), language == 2 ? 137.4f : 124.9f);
}

// The url is a copy, because the caller's profile is gone by the time the request completes. The
// loading state from Show ends here when there is no url or when the picture has arrived.
platform::Coroutine ProfileEdit::DownloadImage(std::string url) {
    // Without a picture there is nothing to wait for.
    if (url.empty()) {
        HideLoading();
        co_return;
    }
    auto request = platform::WebRequest::GetPicture(url);
    co_await request;
    // A failed fetch keeps the old picture; the watchdog ends the wait.
    if (request->Error() != platform::WebRequestError::None || !request->PictureResult().IsValid()) co_return;
    ShowPicture(std::make_shared<platform::Picture>(request->PictureResult()));
    HideLoading();
}

// Shared by the download and the gallery choice; without an image control or a picture it changes
// nothing.
void ProfileEdit::ShowPicture(std::shared_ptr<platform::Picture> picture) {
    auto* image = _image.Get();
    if (!image || !picture) return;
    image->SetTexture(std::move(picture));
    RawImageExtensions::CropImage(*image);
}

// Completes the typed text with the height unit. The measurement setting is read anew each time,
// so the unit follows the current choice.
void ProfileEdit::OnHeightChanged(const std::string& text) {
    if (_heightInput)
        _heightInput->SetTextWithoutNotify(ProfileFields::CompleteUnit(text, ProfileFields::HeightUnit(ProfileFields::Metric())));
}

void ProfileEdit::OnWeightChanged(const std::string& text) {
    if (_weightInput)
        _weightInput->SetTextWithoutNotify(ProfileFields::CompleteUnit(text, ProfileFields::WeightUnit(ProfileFields::Metric())));
}

void ProfileEdit::OnCalendarClicked() {
    if (!_calendarObject || !_calendar) return;
    _calendarObject->SetActive(true);
    // A birth date lies in the past, so earlier days must stay selectable.
    _calendar->DisablePreviousDates = false;
    // The field holds the widened form of the date, so it is narrowed before it is read.
    const std::string typed = _dateOfBirthInput ? ProfileFields::Narrow(_dateOfBirthInput->text()) : std::string();
    // When the text cannot be read as a date, the calendar keeps the selection it had.
    if (auto date = ProfileFields::ReadDate(typed)) _calendar->SetSelectedDate(*date);
}

void ProfileEdit::OnCalendarBackClicked() {
    if (_calendarObject) _calendarObject->SetActive(false);
}

// Writes the chosen date in the widened form, the reverse of what OnCalendarClicked reads, and
// closes the calendar. A message under the date stays until the next Validate or Show.
void ProfileEdit::OnCalendarSetClicked() {
    if (!_calendar) return;
    if (_dateOfBirthInput)
        _dateOfBirthInput->SetTextWithoutNotify(ProfileFields::Widen(ProfileFields::WriteDate(_calendar->SelectedDate())));
    if (_calendarObject) _calendarObject->SetActive(false);
}

// Integer division rounds down and the lower bound keeps a side from becoming zero: a picture of
// 801 by 1 becomes 400 by 1.
platform::Picture ProfileEdit::Halve(const platform::Picture& picture) {
    return platform::PictureScaler::Bilinear(picture, std::max(1, picture.Width / 2), std::max(1, picture.Height / 2));
}

void ProfileEdit::OnSelectPhotoClicked() {
    platform::Ref<ProfileEdit> self(this);
    // The picker answers through a callback, by which time the screen may be gone, hence the Ref.
    // An answer without a path leaves the current picture in place.
    platform::Services::GalleryPicker().PickImage(Localization::Get("ProfileEdit/SelectImage"), "image/*",
                                                  [self](std::optional<std::string> path) {
                                                      if (self && path) self->TakePicture(*path);
                                                  });
}

void ProfileEdit::TakePicture(const std::string& path) {
    auto loaded = platform::Services::GalleryPicker().LoadImage(path, MaxImageSize);
    // Returns before anything is stored, so after an unusable file the earlier choice and its
    // bytes still stand.
    if (!loaded || !loaded->IsValid()) {
        ShowError("ErrorPopup/ChooseValidImage", ErrorTypes::BackendValidation, false);
        return;
    }
    // Sent along with the encoded bytes when the profile is saved.
    _profileImageString = path;
    // The halved picture serves both as the preview and as the upload. It has to be encoded before
    // the last line moves the pointer away.
    auto half = std::make_shared<platform::Picture>(Halve(*loaded));
    _profileImageBytes = platform::PictureCodec::EncodeJpeg(*half);
    ShowPicture(std::move(half));
}

void ProfileEdit::OnSaveClicked() {
    platform::Ref<ProfileEdit> self(this);
    // The screen is tested again after the bounce, since the user may have left it while the
    // button was still moving.
    ViewBuilder::Bounce(_save.Get(), [self] {
        if (self && self->IsActive) self->SaveButtonCallback();
    });
}

// Checks name, user name, birth date and email; height and weight are not part of the form. All
// four labels are rewritten on each call, so a corrected field loses its old message. A missing
// input counts as empty text.
bool ProfileEdit::Validate() {
    ProfileFields::Form form;
    form.Name = _nameInput ? _nameInput->text() : std::string();
    form.UserName = _usernameInput ? _usernameInput->text() : std::string();
    form.BirthDate = _dateOfBirthInput ? _dateOfBirthInput->text() : std::string();
    form.Email = _emailInput ? _emailInput->text() : std::string();
    const ProfileFields::Messages messages = ProfileFields::Check(form, CalendarDate::Today());
    SetText(_nameValidationLabel, Translated(messages.Name));
    SetText(_usernameValidationLabel, Translated(messages.UserName));
    SetText(_dateValidationLabel, Translated(messages.BirthDate));
    SetText(_emailValidationLabel, Translated(messages.Email));
    return messages.Passed();
}

void ProfileEdit::SaveButtonCallback() {
    const std::string name = _nameInput ? _nameInput->text() : std::string();
    const std::string& code = Strings::NotificationLogCode();
    // Typing the code as the name opens the notifications page instead of saving. It comes before
    // Validate, so the code need not pass as a name, and the test for an empty code keeps an empty
    // name from matching.
    if (!code.empty() && name == code) {
        GoToScreen(::ScreenName::NotificationsInfo);
        return;
    }
    // Validate stands first so that the messages appear even when there is no handler to send to.
    if (!Validate() || !_profileHandler) return;
    SetSaveEnabled(false);
    ShowLoading(true);
    platform::Ref<ProfileEdit> self(this);
    // Both callbacks are set before UpdateProfile is called, so an immediate answer finds them.
    // Each holds a Ref, because the screen may be destroyed before the answer comes.
    _profileHandler->OnUpdateProfileResponse = [self](bool success, const std::string& message, const std::string& error) {
        if (self) self->OnUpdateProfileResponse(success, message, error);
    };
    _profileHandler->OnUpdateProfileResponseEmailChanged = [self](bool success, const std::string& message,
                                                                  const std::string& code, const std::string& error) {
        if (self) self->OnUpdateProfileResponseEmailChanged(success, message, code, error);
    };
    // Stays empty when no toggle is on. Should several be on, the last one tested wins.
    std::string gender;
    if (_maleToggleButton && _maleToggleButton->isOn()) gender = Lower(Strings::Male);
    if (_femaleToggleButton && _femaleToggleButton->isOn()) gender = Lower(Strings::Female);
    if (_otherToggleButton && _otherToggleButton->isOn()) gender = Lower(Strings::Other);
    const ProfileFields::Name split = ProfileFields::SplitName(name);
    // Cuts off the unit shown in the field, so "180 cm" is sent as "180"; the unit system travels
    // separately in unitType.
    const std::string height = ProfileFields::BeforeFirstSpace(_heightInput ? _heightInput->text() : std::string());
    const std::string weight = ProfileFields::BeforeFirstSpace(_weightInput ? _weightInput->text() : std::string());
    const std::string birthDate = ProfileFields::Narrow(_dateOfBirthInput ? _dateOfBirthInput->text() : std::string());
    // With no stored preference the default of 0 makes this imperial.
    const std::string unitType = platform::PlayerPrefs::GetInt(Strings::Measurement, 0) != 0 ? "metric" : "imperial";
    // Raw JPEG bytes carried in a string, which may contain zeros, so its length counts and not a
    // terminator. It is empty when no picture was chosen since the last Show.
    const std::string image(_profileImageBytes.begin(), _profileImageBytes.end());
    _profileHandler->UpdateProfile(split.First, split.Last, _usernameInput ? _usernameInput->text() : std::string(),
                                   _emailInput ? _emailInput->text() : std::string(), birthDate, height, weight, gender,
                                   image, _profileImageString, unitType);
}

// On success Save stays disabled until Show turns it on again; on failure it is enabled at once so
// that the user can correct the form and retry.
void ProfileEdit::OnUpdateProfileResponse(bool success, const std::string& message, const std::string& error) {
    HideLoading();
    if (success) {
        GoToScreen(::ScreenName::Profile);
        return;
    }
    SetSaveEnabled(true);
    ShowError(ProfileFields::UpdateErrorMessage(error, message), ErrorTypes::BackendValidation, false);
}

// Answers an update that changed the email. Its success flag and error text are not used; the code
// decides what is shown.
void ProfileEdit::OnUpdateProfileResponseEmailChanged(bool, const std::string& message, const std::string& code,
                                                      const std::string&) {
    HideLoading();
    // Code "100" gives the translation of "ProfileEdit/Info100"; any other code shows the back
    // end's message as it came.
    const std::string text = code == "100" ? Localization::Get("ProfileEdit/Info" + code) : message;
    platform::Ref<ProfileEdit> self(this);
    ShowPopup(::ScreenName::InfoPopup,
              [self] {
                  // The sign-out starts from the popup's callback and not with the answer, so the
                  // user sees the text first.
                  if (self) self->Logout();
              },
              nullptr, text);
}

void ProfileEdit::Logout() {
    ShowLoading(true);
    // Set before the sign-out runs, so that a Login signal arriving at once already finds it in
    // Show. Without an account handler nothing is started, and the flag stays until such a signal
    // or TimeoutFallback clears it.
    _signingOut = true;
    if (_accountHandler) LocalSignOut::Run(*_accountHandler, _chibiRuviData.get());
}

// Makes Save usable again after a wait that brought no answer. Without a sign-out under way that
// is all, and the user stays on this screen.
void ProfileEdit::TimeoutFallback() {
    SetSaveEnabled(true);
    if (!_signingOut) return;
    // The sign-out ends here without its answer, as on the settings screen.
    _signingOut = false;
    // The pending sign-out is given up before the move to Login. With the flag already cleared,
    // the Login signal sent next does not enter the sign-out branch in Show.
    LocalSignOut::Abandon();
    GoToScreen(::ScreenName::Login);
}

void ProfileEdit::GoToProfileScreen() { GoToScreen(::ScreenName::Profile); }

// Leaves without sending anything. The edits are not kept, because the next Show fills the fields
// from the record again.
void ProfileEdit::OnCancelClicked() {
    platform::Ref<ProfileEdit> self(this);
    ViewBuilder::Bounce(_cancel.Get(), [self] {
        if (self && self->IsActive) self->GoToProfileScreen();
    });
}

void ProfileEdit::OnBackClicked() {
    // Same target as Cancel but without the bounce, and ignored while the screen is not active.
    if (IsActive) GoToProfileScreen();
}
