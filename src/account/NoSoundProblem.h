#pragma once
#include "account/InfoPage.h"

// What to check when the coach cannot be heard.
class NoSoundProblem : public InfoPage {
protected:
    std::string ShowEvent() const override { return "nosound_screen"; }
    bool ScrollsToTop() const override { return false; }
};
