#pragma once
#include "shell/screens/ScreenBase.h"

// The terms page inside the app. No screen name is given to it, so the main scene holds no object
// of it; it only knows its way back.
class TermsAndServices : public ScreenBase {
public:
    void OnBackClicked() override;
};
