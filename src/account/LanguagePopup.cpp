/*
 * Shows one toggle per language in a panel and applies a choice as soon as it is tapped. Show
 * records the current language in _oldLanguageIndex and slides the panel in; from then on toggles
 * change the language through SetLanguage, back restores the recorded one, and OK also sends the
 * choice to LanguagesHandler. Both ways out go through Close, which runs the opener's callback. A
 * toggle's position in _toggles serves as its language index throughout.
 */
#include "account/LanguagePopup.h"

#include "account/PageViews.h"
#include "backend/LanguagesHandler.h"
#include "backend/ProfileData.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/services/ISessionRecording.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/Tween.h"
#include "platform/wiring/DiContainer.h"
#include "shell/effects/PopUpInOutAnimation.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/screens/ViewParts.h"
#include "shell/model/CloudFolders.h"
#include "shell/model/Languages.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// Writes the shortest fixed-notation text that reads back as the same float, whatever the locale.
// Fixed notation matters to ParsePosition: an exponent such as "1e-05" would bring in a "-" of its
// own. Infinity and NaN become 0.
std::string Decimal(float value) {
    if (!std::isfinite(value)) value = 0.0f;
    char buffer[64];
    // 64 characters are enough for any finite float in this form, which needs fewer than 50 with
    // its sign.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    return std::string(buffer, end);
}

// Accepts the text only if all of it is one finite number, so "12px" and "" both fail.
bool ReadDecimal(const std::string& text, float& value) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    return error == std::errc() && end == last && std::isfinite(value);
}

} // namespace

std::string LanguagePopup::PositionText(float x, float y) { return Decimal(x) + "-" + Decimal(y); }

std::optional<std::pair<float, float>> LanguagePopup::ParsePosition(const std::string& text) {
    // The joining "-" is the first one after the first number's own characters: a leading "-" is
    // the first number's sign, one right after the joining "-" the second number's.
    const std::size_t join = text.find('-', 1);
    // "-12.5--3" is joined at index 5 and gives -12.5 and -3, while "-5" has no joining "-" after
    // its sign and gives no position.
    if (join == std::string::npos) return std::nullopt;
    float x = 0.0f, y = 0.0f;
    if (!ReadDecimal(text.substr(0, join), x) || !ReadDecimal(text.substr(join + 1), y)) return std::nullopt;
    return std::make_pair(x, y);
}

void LanguagePopup::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _languagesHandler = container.TryResolve<LanguagesHandler>();
}

void LanguagePopup::Awake() {
    ScreenBase::Awake();
    // An existing OK button means the panel is already built, so the toggles are not added twice.
    if (_okButton) return;
    _panel = ViewParts::Child(gameObject(), PanelName);
    platform::GameObject* panel = _panel.Get();
    _animation = ViewParts::On<PopUpInOutAnimation>(panel);
    auto* group = ViewParts::On<platform::ToggleGroup>(panel);
    // Show and FirstOn use positions in _toggles as keys of this dictionary, so the toggles must
    // be added in key order starting from 0.
    for (const auto& [index, language] : Languages::LanguageDictionary) {
        platform::Toggle* toggle = PageViews::Toggle(language, "Settings/" + language, panel);
        toggle->SetGroup(group);
        _toggles.push_back(toggle);
    }
    _okButton = PageViews::Button(OkName, "Common/Ok", panel);
    // A back button that is already set is kept; one is made only when there is none.
    if (!_backButton) _backButton = PageViews::Button(BackName, "Common/Back", panel);
    _animation->SetNextButton(_okButton.Get());
    _animation->SetBackButton(_backButton.Get());
}

void LanguagePopup::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<LanguagePopup> self(this);
    if (auto* ok = _okButton.Get())
        ok->onClick.AddListener([self] {
            if (self && self->IsActive) self->OnOkClicked();
        });
    // This handler leaves the IsActive test to LanguageToggleChanged, which is also public.
    for (auto& toggle : _toggles)
        if (auto* t = toggle.Get())
            t->onValueChanged.AddListener([self](bool isOn) {
                if (self) self->LanguageToggleChanged(isOn);
            });
}

void LanguagePopup::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* ok = _okButton.Get()) ok->onClick.RemoveAllListeners();
    for (auto& toggle : _toggles)
        if (auto* t = toggle.Get()) t->onValueChanged.RemoveAllListeners();
}

void LanguagePopup::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // Taken anew at each opening, so Close calls back the screen that opened the popup this time.
    _okCallback = gotoScreenSignal.ConfirmCallback;
    const std::string current = platform::Localization::CurrentLanguage();
    for (int i = 0; i < static_cast<int>(_toggles.size()); ++i) {
        const bool on = Languages::LanguageDictionary.at(i) == current;
        // Set without notifying, since marking the current language is not a choice and must not
        // run LanguageToggleChanged.
        if (auto* toggle = _toggles[i].Get()) toggle->SetIsOnWithoutNotify(on);
        if (on) _oldLanguageIndex = i;
    }
    platform::Transform* panel = _panel ? _panel->transform() : nullptr;
    if (!panel) return;
    // A slide left from an earlier opening would otherwise keep moving the panel while the new one
    // runs.
    _move.Kill();
    // If the text holds no valid position, the panel slides from wherever it stands; either way it
    // ends at its local origin after MoveTime.
    if (auto point = ParsePosition(gotoScreenSignal.Text)) panel->SetPosition(glm::vec3(point->first, point->second, 0.0f));
    _move = platform::Tween::LocalMove(panel, glm::vec3(0.0f), MoveTime);
    if (auto* animation = _animation.Get()) animation->PopUpInAnimmation();
}

int LanguagePopup::FirstOn() const {
    for (int i = 0; i < static_cast<int>(_toggles.size()); ++i)
        if (_toggles[i] && _toggles[i]->isOn()) return i;
    return -1;
}

void LanguagePopup::LanguageToggleChanged(bool isOn) {
    // Changing the choice also reports the toggle that went off; only the one that went on counts.
    if (!isOn || !IsActive) return;
    const int index = FirstOn();
    if (index >= 0) SetLanguage(index);
}

// An index outside the dictionary leaves the language as it is.
void LanguagePopup::SetLanguage(int index) {
    const auto language = Languages::LanguageDictionary.find(index);
    if (language == Languages::LanguageDictionary.end()) return;
    platform::Localization::SetCurrentLanguage(language->second);
}

void LanguagePopup::OnOkClicked() {
    platform::Ref<LanguagePopup> self(this);
    // The work waits for the bounce to finish, so the popup is tested again for being alive and
    // active.
    ViewBuilder::Bounce(_okButton.Get(), [self] {
        if (self && self->IsActive) self->OnOkCallback();
    });
}

void LanguagePopup::OnOkCallback() {
    int index = FirstOn();
    // With no toggle on, OK keeps the language that was set at opening.
    if (index < 0) index = _oldLanguageIndex;
    platform::Services::SessionRecording().SendEvent("changing language");
    SetLanguage(index);
    if (_languagesHandler) {
        platform::Ref<LanguagePopup> self(this);
        // Assigned before the request goes out, so that an answer finds its handler.
        _languagesHandler->OnSetLanguageResponse = [self](bool success, const std::string& message) {
            if (self) self->OnSetLanguageResponse(success, message);
        };
        // The back end counts languages from 1: Spanish, index 1 here, is sent as 2. Without a
        // profile the email is empty.
        _languagesHandler->SetLanguage(index + 1, _profileData ? _profileData->email : std::string());
    }
    CloudFolders::UpdateAudioLink();
    Close();
}

void LanguagePopup::OnSetLanguageResponse(bool, const std::string&) {}

void LanguagePopup::OnBackClicked() {
    if (!IsActive) return;
    // Undoes the previews on this device only; nothing was sent to the back end before OK, so
    // nothing is sent now.
    SetLanguage(_oldLanguageIndex);
    Close();
}

void LanguagePopup::Close() {
    // Cleared first, so taps during the closing animation are ignored by the handlers.
    IsActive = false;
    // Calls a copy, so the running callback survives if it opens the popup again and _okCallback
    // is replaced.
    if (Action callback = _okCallback) callback();
    PlayHideAnimation(true);
}
