/*
 * Reacts only when the signal's screen name equals its object's name, so one class can serve many
 * names.
 */
#include "shell/EmptyScreen.h"

#include "platform/GameObject.h"

void EmptyScreen::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (ScreenNames::Name(gotoScreenSignal.ScreenName) != gameObject()->name()) return;
    ShowLoading(false);
}
