/*
 * Runs the popup for the sound switches and the app language. Show fills the controls from the
 * preference store and notes the current language; the switches are written only by BeforeDone,
 * while a picked language takes effect at once. Done compares the picked entry with the noted one
 * and, if they differ, sends the language, then requests the routine categories, and closes after
 * the second answer. Back applies the noted language again. Controls are set from code without
 * notifying, so the listeners react only to the user.
 */
#include "routine/SoundOptionsPopup.h"

#include "backend/LanguagesHandler.h"
#include "backend/ProfileData.h"
#include "backend/RoutineHandler.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/wiring/DiContainer.h"
#include "platform/locale/Localization.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "shell/model/CloudFolders.h"
#include "shell/model/Languages.h"
#include "shell/services/NotificationHandler.h"
#include "shell/model/Strings.h"
#include "shell/screens/ViewBuilder.h"

namespace {

using platform::PlayerPrefs;

const char* TrueFalse(bool on) { return on ? "True" : "False"; }

// An index the table doesn't hold falls back to entry 0, which therefore has to exist.
std::string LanguageNameOf(int index) {
    auto it = Languages::LanguageDictionary.find(index);
    return it == Languages::LanguageDictionary.end() ? Languages::LanguageDictionary.at(0) : it->second;
}

// The entry of the table's current language; English for a language the table does not name.
int CurrentEntry() {
    // The returned table key is also used as the dropdown position, and the options are added in
    // table order. The keys therefore have to count up from 0 in that order.
    const std::string current = platform::Localization::CurrentLanguage();
    for (const auto& [index, name] : Languages::LanguageDictionary)
        if (name == current) return index;
    return 0;
}

} // namespace

SoundOptionsPopup* SoundOptionsPopup::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<SoundOptionsPopup>();
    auto* panel = popup->BuildPanel(view);
    popup->_ccToggle = ViewBuilder::View(CaptionsName, panel)->AddComponent<platform::Toggle>();
    popup->_audioInstructorToggle = ViewBuilder::View(VoiceName, panel)->AddComponent<platform::Toggle>();
    popup->_countDownToggle = ViewBuilder::View(CountDownName, panel)->AddComponent<platform::Toggle>();
    auto* dropdown = ViewBuilder::View(LanguageName, panel)->AddComponent<platform::Dropdown>();
    // These are the plain table names; Show replaces them with translated texts through
    // TranslateDropDown.
    std::vector<std::string> options;
    for (const auto& [index, name] : Languages::LanguageDictionary) options.push_back(name);
    dropdown->AddOptions(options);
    dropdown->SetCaptionText(ViewBuilder::Label("Caption", dropdown->gameObject()));
    popup->_languageDropdown = dropdown;
    return popup;
}

void SoundOptionsPopup::Construct(platform::DiContainer& container) {
    OverviewPopup::Construct(container);
    // The notification handler is optional, hence the null test before each log call. The two
    // handlers below are used without one, so both have to be bound in the container.
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _languagesHandler = container.Resolve<LanguagesHandler>();
    _routineHandler = container.Resolve<RoutineHandler>();
}

void SoundOptionsPopup::OnEnable() {
    OverviewPopup::OnEnable();
    platform::Ref<SoundOptionsPopup> self(this);
    if (auto* dropdown = _languageDropdown.Get()) {
        // Each listener tests its reference first, so a call after the popup is gone does nothing.
        dropdown->onValueChanged.AddListener([self](int index) {
            if (self) self->OnDropDownClicked(index);
        });
        // The listener is already attached here; a notifying set would run OnDropDownClicked and
        // switch the app to entry 0.
        dropdown->SetValueWithoutNotify(0);
    }
    auto change = [self](platform::Toggle* toggle, void (SoundOptionsPopup::*handler)(bool)) {
        if (toggle) toggle->onValueChanged.AddListener([self, handler](bool on) {
            if (self) (self.Get()->*handler)(on);
        });
    };
    change(_ccToggle.Get(), &SoundOptionsPopup::OnCaptions);
    change(_audioInstructorToggle.Get(), &SoundOptionsPopup::OnVoice);
    change(_countDownToggle.Get(), &SoundOptionsPopup::OnCountDown);
}

void SoundOptionsPopup::OnDisable() {
    OverviewPopup::OnDisable();
    // OnEnable adds the listeners on each enabling, so without this removal a reopened popup would
    // handle one click several times.
    if (auto* dropdown = _languageDropdown.Get()) dropdown->onValueChanged.RemoveAllListeners();
    for (auto* toggle : {_ccToggle.Get(), _audioInstructorToggle.Get(), _countDownToggle.Get()})
        if (toggle) toggle->onValueChanged.RemoveAllListeners();
}

std::string SoundOptionsPopup::Email() const { return _profileData ? _profileData->email : std::string(); }

void SoundOptionsPopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    OverviewPopup::Show(gotoScreenSignal);
    // Signals for other screens also arrive here; they must not reset the controls or open the
    // popup.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    const std::string email = Email();
    // Captions are off by default and a present key means on. For the countdown and the voice it
    // is the reverse: a present key means off, so a user with no stored keys sees captions off and
    // the other two on.
    if (auto* cc = _ccToggle.Get()) cc->SetIsOnWithoutNotify(PlayerPrefs::HasKey(Strings::CCEnabled + email));
    if (auto* count = _countDownToggle.Get())
        count->SetIsOnWithoutNotify(!PlayerPrefs::HasKey(Strings::CountDownSignals + email));
    if (auto* voice = _audioInstructorToggle.Get())
        voice->SetIsOnWithoutNotify(!PlayerPrefs::HasKey(Strings::AudioInstructor + email));
    const int entry = CurrentEntry();
    if (auto* dropdown = _languageDropdown.Get()) dropdown->SetValueWithoutNotify(entry);
    TranslateDropDown(entry);
    // Both start equal, so Done without a pick sends nothing. Opened on entry 0 and changed to 2,
    // they hold 0 and 2, and Back can still return to 0.
    _oldLanguageIndex = entry;
    _languageIndex = entry;
    PopUpIn();
    if (_notificationHandler) _notificationHandler->LogEvent("sound_options_popup_screen");
}

void SoundOptionsPopup::TranslateDropDown(int selected) {
    auto* dropdown = _languageDropdown.Get();
    if (!dropdown) return;
    std::vector<std::string> texts;
    for (const auto& [index, name] : Languages::LanguageDictionary)
        texts.push_back(platform::Localization::Get("Settings/" + name));
    // The options are rebuilt as a whole because their texts depend on the current language, and
    // the selection is then set again without notifying, which would otherwise lead back here
    // through OnDropDownClicked.
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
    dropdown->SetValueWithoutNotify(selected);
    if (auto* caption = dropdown->captionText())
        platform::LocalizedLabel::Bind(caption, "Settings/" + LanguageNameOf(selected));
}

void SoundOptionsPopup::OnDropDownClicked(int index) {
    _languageIndex = index;
    // The language is switched before the texts are fetched, so that the list appears in the
    // language just picked.
    SetLanguage(index);
    TranslateDropDown(index);
}

void SoundOptionsPopup::SetLanguage(int index) {
    const std::string name = LanguageNameOf(index);
    platform::Localization::SetCurrentLanguage(name);
    PlayerPrefs::Save();
    if (_notificationHandler) _notificationHandler->LogEvent("chasnged_language", "language", name);
}

void SoundOptionsPopup::OnCaptions(bool on) {
    if (_notificationHandler) _notificationHandler->LogEvent("cc_check", "checked", TrueFalse(on));
}

void SoundOptionsPopup::OnVoice(bool on) {
    // Voice on requires the countdown on, and OnCountDown keeps the same rule from the other side
    // by turning the voice off. Turning the voice off leaves the countdown alone. The partner is
    // set without notifying, so one click logs one event.
    if (on)
        if (auto* count = _countDownToggle.Get()) count->SetIsOnWithoutNotify(true);
    if (_notificationHandler) _notificationHandler->LogEvent("mute_check", "checked", TrueFalse(on));
}

void SoundOptionsPopup::OnCountDown(bool on) {
    if (!on)
        if (auto* voice = _audioInstructorToggle.Get()) voice->SetIsOnWithoutNotify(false);
    if (_notificationHandler) _notificationHandler->LogEvent("countdown_check", "checked", TrueFalse(on));
}

void SoundOptionsPopup::BeforeDone() {
    const std::string email = Email();
    if (_ccToggle && _ccToggle->isOn())
        PlayerPrefs::SetInt(Strings::CCEnabled + email, 1);
    else
        PlayerPrefs::DeleteKey(Strings::CCEnabled + email);
    // Mirrors the reading in Show, which looks only at whether the key exists: the 0 written here
    // means off by its presence, and on is stored by deleting the key.
    if (_audioInstructorToggle && _audioInstructorToggle->isOn())
        PlayerPrefs::DeleteKey(Strings::AudioInstructor + email);
    else
        PlayerPrefs::SetInt(Strings::AudioInstructor + email, 0);
    if (_countDownToggle && _countDownToggle->isOn())
        PlayerPrefs::DeleteKey(Strings::CountDownSignals + email);
    else
        PlayerPrefs::SetInt(Strings::CountDownSignals + email, 0);
}

void SoundOptionsPopup::DoneButtonCallback() {
    // Picking another language and then returning to the first also ends here, with no request
    // sent.
    if (_languageIndex == _oldLanguageIndex) {
        PopUpOut();
        return;
    }
    SetLanguage(_languageIndex);
    ShowLoading(true);
    platform::Ref<SoundOptionsPopup> self(this);
    // Whatever the two answers say, the popup closes after both.
    _languagesHandler->OnSetLanguageResponse = [self](bool, const std::string&) {
        if (self) self->OnLanguageSent();
    };
    // The back end receives the table index plus one: entry 0 goes out as 1, entry 2 as 3. The
    // answer handler is set beforehand so that it is in place whenever the answer comes.
    _languagesHandler->SetLanguage(_languageIndex + 1, Email());
    CloudFolders::UpdateAudioLink();
}

void SoundOptionsPopup::OnLanguageSent() {
    platform::Ref<SoundOptionsPopup> self(this);
    // Second step of a changed language: the categories are requested only once the language
    // request was answered. The loading display started in DoneButtonCallback stays until this
    // answer, so both exits of the chain have to pass through here.
    _routineHandler->OnGetRoutineCategoriesResponse = [self](bool, const std::string&) {
        if (!self) return;
        self->HideLoading();
        self->PopUpOut();
    };
    _routineHandler->GetRoutineCategories();
}

void SoundOptionsPopup::OnBackClicked() {
    // When closing can't start, the click is dropped before it touches the language.
    if (!StartClosing()) return;
    // Needed because a pick was already applied by OnDropDownClicked. The switches need no
    // undoing: they weren't stored, and the next Show reads them afresh.
    SetLanguage(_oldLanguageIndex);
    PopUpOut();
}
