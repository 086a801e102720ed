/*
 * Offers the routine lengths in _minutes and stores the chosen one in RoutineData for the routine
 * screen. NextScreen needs an option to be on, then opens a sheet whose two callbacks lead either
 * to the routine through GetStretching or back to this page through AfterSheet.
 */
#include "account/LengthOfTime.h"

#include "backend/MiscHandler.h"
#include "backend/RoutineData.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/Transform.h"
#include "shell/model/Strings.h"
#include "shell/helpers/TabletDetectorHelper.h"

void LengthOfTime::Construct(platform::DiContainer& container) {
    OnboardingPage::Construct(container);
    _miscHandler = container.TryResolve<MiscHandler>();
    _routineData = container.TryResolve<RoutineData>();
}

void LengthOfTime::Start() {
    OnboardingPage::Start();
    // Tablets get the coach picture 12 percent larger and at a fixed place; elsewhere its layout
    // is untouched.
    if (TabletDetectorHelper::IsTabet() && _coach) {
        auto* transform = _coach->gameObject()->transform();
        transform->SetLocalScale(glm::vec3(1.12f));
        transform->SetLocalPosition(glm::vec3(0.0f, 468.7f, 0.0f));
    }
}

std::string LengthOfTime::OptionLabel(int option) const {
    return std::to_string(_minutes[option]) + " " + platform::Localization::Get(Strings::Home_minutes);
}

void LengthOfTime::StoreChoice(int option) {
    const int minutes = _minutes[option];
    if (_routineData) _routineData->SelectedMinutes = minutes;
    // The minutes go into the event name, so option 1 logs "button_click_lt_10_minutes"; changing
    // _minutes changes the names too.
    LogPageEvent("button_click_lt_" + std::to_string(minutes) + "_minutes",
                 "button click lt " + std::to_string(minutes) + " minutes");
}

void LengthOfTime::NextScreen() {
    if (FirstOptionOn() < 0) {
        ShowError();
        return;
    }
    // The sheet's callbacks may run after the page is gone, so both test this reference.
    platform::Ref<LengthOfTime> self(this);
    ShowSheet(
        SheetType::OnboardingSheet,
        [self] {
            if (self) self->GetStretching();
        },
        [self] {
            if (self) self->AfterSheet();
        });
}

void LengthOfTime::GetStretching() {
    if (_miscHandler) _miscHandler->GetRateDate();
    GoToScreen(ScreenName::Routine, ScreenName::LengthOfTime);
}

// Lets the page take input again once the sheet is left without confirming.
void LengthOfTime::AfterSheet() { IsActive = true; }

void LengthOfTime::PreviousScreen() { SlideTo(false, ScreenName::StretchingStyle); }
