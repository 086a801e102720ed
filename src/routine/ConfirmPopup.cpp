/*
 * Stands the coach figure higher than the base popup does and stops game time before the answer's
 * callback.
 */
#include "routine/ConfirmPopup.h"

#include "platform/runtime/Time.h"

float ConfirmPopup::FigureY(bool panelShown, const std::string& panelMode) const {
    if (panelShown && panelMode.empty()) return 54.0f;
    if (panelShown && panelMode == "1") return 6.43f;
    return -43.0f;
}

void ConfirmPopup::BeforeAnswer() { platform::Time::SetTimeScale(0.0f); }
