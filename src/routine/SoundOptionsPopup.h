#pragma once
#include "platform/ui/Dropdown.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Toggle.h"
#include "routine/OverviewPopup.h"

#include <memory>
#include <string>

class LanguagesHandler;
class NotificationHandler;
class RoutineHandler;

// The sound options of the overview: captions, voice instructions, countdown signals and the
// app's language. Done stores the switches (and sends a changed language to the back end);
// Back keeps nothing and puts the old language back.
class SoundOptionsPopup : public OverviewPopup {
public:
    inline static const std::string CaptionsName = "Captions";
    inline static const std::string VoiceName = "VoiceInstructions";
    inline static const std::string CountDownName = "CountDown";
    inline static const std::string LanguageName = "Language";
    static constexpr float ScaleTime = 0.45f;
    static constexpr float CloseDelay = 0.1125f;

    SoundOptionsPopup() : OverviewPopup(ScaleTime, CloseDelay) {}
    static SoundOptionsPopup* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnDropDownClicked(int index);
    void SetLanguage(int index);
    void TranslateDropDown(int selected);

    platform::Toggle* CaptionsToggle() const { return _ccToggle.Get(); }
    platform::Toggle* VoiceToggle() const { return _audioInstructorToggle.Get(); }
    platform::Toggle* CountDownToggle() const { return _countDownToggle.Get(); }
    platform::Dropdown* LanguageDropdown() const { return _languageDropdown.Get(); }

private:
    void OnCaptions(bool on);
    void OnVoice(bool on);
    void OnCountDown(bool on);
    // The switches are stored at once, before the bounce.
    void BeforeDone() override;
    void DoneButtonCallback() override;
    void OnLanguageSent();
    std::string Email() const;

    platform::Ref<platform::Toggle> _ccToggle;
    platform::Ref<platform::Toggle> _audioInstructorToggle;
    platform::Ref<platform::Toggle> _countDownToggle;
    platform::Ref<platform::Dropdown> _languageDropdown;
    int _oldLanguageIndex = 0;
    int _languageIndex = 0;

    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<LanguagesHandler> _languagesHandler;
    std::shared_ptr<RoutineHandler> _routineHandler;
};
