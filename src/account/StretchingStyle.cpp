/*
 * Fills in the hooks of OnboardingPage for one question: labels, storing a choice and the screens
 * on either side. Choosing writes to the routine data and logs an event. Going on needs an option
 * that is on, while going back does not.
 */
#include "account/StretchingStyle.h"

#include "backend/CustomizeRoutineData.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/Transform.h"
#include "shell/helpers/TabletDetectorHelper.h"

void StretchingStyle::Construct(platform::DiContainer& container) {
    OnboardingPage::Construct(container);
    _customizeRoutineData = container.TryResolve<CustomizeRoutineData>();
}

void StretchingStyle::Start() {
    OnboardingPage::Start();
    // Only x is replaced when the coach is enlarged; y and z keep the values they had.
    if (TabletDetectorHelper::IsTabet() && _coach) {
        auto* transform = _coach->gameObject()->transform();
        transform->SetLocalScale(glm::vec3(1.1f));
        glm::vec3 position = transform->localPosition();
        position.x = 0.0f;
        transform->SetLocalPosition(position);
    }
}

std::string StretchingStyle::OptionLabel(int option) const { return platform::Localization::Get(OptionKeys[option]); }

void StretchingStyle::StoreChoice(int option) {
    // Options count from 0 and sports from 1, so option 2 is stored as 3.
    if (_customizeRoutineData) _customizeRoutineData->SelectedSportId = option + 1;
    // Option 3 logs "button_click_ss_cool_down" with the recording text "button click ss cool
    // down".
    std::string recording = "button click ss " + OptionEvents[option];
    for (char& c : recording)
        if (c == '_') c = ' ';
    LogPageEvent("button_click_ss_" + OptionEvents[option], recording);
}

void StretchingStyle::NextScreen() {
    // A negative index means that no option is on.
    if (FirstOptionOn() < 0) {
        ShowError();
        KeepOwnDot();
        return;
    }
    SlideTo(true, ScreenName::LengthOfTime);
}

void StretchingStyle::PreviousScreen() { SlideTo(false, ScreenName::LanguageSelection); }
