#pragma once
#include "account/InfoPage.h"

// How the joints of a routine are counted.
class JointsExplanation : public InfoPage {
protected:
    std::string ShowEvent() const override { return "joints_explanation_screen"; }
    bool ScrollsToTop() const override { return false; }
};
