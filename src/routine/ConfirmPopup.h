#pragma once
#include "routine/BookmarkPopup.h"

// The player's question at every later stop: stop the routine? Whichever answer follows, the
// routine stands still first (time scale 0); stopping or resuming sets the time going again.
class ConfirmPopup : public BookmarkPopup {
protected:
    float FigureY(bool panelShown, const std::string& panelMode) const override;
    void BeforeAnswer() override;
};
