#pragma once

// What the player asks of the friends' challenge bar while a routine plays. The bar itself comes
// with the friends' bubbles; until then this one does nothing.
class FriendsBar {
public:
    virtual ~FriendsBar() = default;
    // Builds the bubbles of the friends in RoutineData.ChallengeOpponents and sets their marks.
    virtual void Build() {}
    // Asks the back end for the friends' progress.
    virtual void RequestProgress() {}
    // Folds an expanded bar.
    virtual void Collapse() {}
    virtual void Show(bool) {}
    // Places the bar above or below the caption.
    virtual void PlaceForCaptions(bool) {}
};
