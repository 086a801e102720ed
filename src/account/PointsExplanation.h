/*
 * A variant of InfoPage that sets its event name and scrolls to top.
 */
#pragma once
#include "account/InfoPage.h"

// How points are earned.
class PointsExplanation : public InfoPage {
protected:
    std::string ShowEvent() const override { return "points_explanation_screen"; }
    bool ScrollsToTop() const override { return true; }
};
