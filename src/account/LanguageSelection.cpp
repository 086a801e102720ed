/*
 * Applies the picked language at once and reports it when the user continues. StoreChoice turns an
 * option into a language index and sets it, and NextScreen sends that index through ReportLanguage
 * before moving on. The answer to that report triggers a request for the pre-routine audio, whose
 * result is written into RoutineData. These steps run as chained callbacks that do not hold the
 * page itself, so they can finish after it has closed.
 */
#include "account/LanguageSelection.h"

#include "backend/LanguagesHandler.h"
#include "backend/ProfileData.h"
#include "backend/RoutineData.h"
#include "backend/RoutineHandler.h"
#include "platform/wiring/DiContainer.h"
#include "platform/locale/Localization.h"
#include "shell/model/CloudFolders.h"
#include "shell/model/Languages.h"

void LanguageSelection::Construct(platform::DiContainer& container) {
    OnboardingPage::Construct(container);
    _languagesHandler = container.TryResolve<LanguagesHandler>();
    _routineHandler = container.TryResolve<RoutineHandler>();
    _routineData = container.TryResolve<RoutineData>();
}

void LanguageSelection::OnPageShown() {
    if (!ReadNotificationState) NotificationsState();
}

std::string LanguageSelection::OptionLabel(int option) const {
    // The language's name in the language shown ("Settings/French" in Spanish reads "Francés").
    return platform::Localization::Get("Settings/" + Languages::LanguageDictionary.at(OptionLanguages[option]));
}

void LanguageSelection::StoreChoice(int option) {
    // Options and languages are ordered differently: option 1 maps to index 2, French, and option
    // 2 to index 1, Spanish.
    _lastSelectedIndex = OptionLanguages[option];
    platform::Localization::SetCurrentLanguage(Languages::LanguageDictionary.at(_lastSelectedIndex));
}

void LanguageSelection::ReportLanguage() {
    if (_languagesHandler) {
        // Weak references keep the stored callbacks from extending the life of either object; if
        // one is gone, its step is skipped.
        std::weak_ptr<RoutineHandler> routines = _routineHandler;
        std::weak_ptr<RoutineData> data = _routineData;
        // The audio request waits for the language answer, and goes out whatever that answer says.
        _languagesHandler->OnSetLanguageResponse = [routines, data](bool, const std::string&) {
            auto handler = routines.lock();
            if (!handler) return;
            // Set before GetPreRoutineAudio is called, so the reply has somewhere to go.
            handler->OnPreAudioResponse = [data](const std::string& audio, const std::string& text,
                                                 const std::string& prepText, const std::string& prepAudio,
                                                 const std::string& wallText, const std::string& wallAudio) {
                auto routineData = data.lock();
                if (!routineData) return;
                routineData->PreLoadSound = audio;
                routineData->PreLoadText = text;
                routineData->PrepText = prepText;
                routineData->PrepSound = prepAudio;
                routineData->Wall_text = wallText;
                routineData->Wall_audio = wallAudio;
            };
            handler->GetPreRoutineAudio();
        };
        // Sent counted from 1, so French, index 2, goes out as 3.
        _languagesHandler->SetLanguage(_lastSelectedIndex + 1, _profileData ? _profileData->email : std::string());
    }
    CloudFolders::UpdateAudioLink();
}

void LanguageSelection::NextScreen() {
    ReportLanguage();
    // With no option on, the page shows its error and stays; otherwise it slides forward.
    if (FirstOptionOn() < 0) {
        KeepOwnDot();
        ShowError();
        return;
    }
    SlideTo(true, ScreenName::StretchingStyle);
}
