#pragma once
#include "routine/BookmarkPopup.h"

// The review prompt of a user's very first routine, before the first pose: the coach figure
// points at the player's options. Every answer goes back to the routine.
class ReviewOptions : public BookmarkPopup {
public:
    void Awake() override;

protected:
    bool PlacesFigure() const override { return false; }
    bool WiresButtons() const override { return false; }
};
