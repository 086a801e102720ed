#pragma once
#include "shell/screens/ScreenBase.h"

// A screen without content; shown, it puts up the loading overlay without the watchdog.
// Stands in under every screen name whose screen is not built yet, titled with that name.
class EmptyScreen : public ScreenBase {
public:
    inline static const std::string TitleName = "Title";

    void Awake() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
};
