#pragma once
#include "shell/ScreenBase.h"

// A screen without content; shown, it puts up the loading overlay without the watchdog.
// Stands in under every screen name whose screen is not built yet.
class EmptyScreen : public ScreenBase {
public:
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
};
