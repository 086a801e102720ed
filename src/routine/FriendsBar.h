#pragma once

// What the player asks of the friends' challenge bar while a routine plays. The bar itself comes
// with the friends' bubbles; until then this one does nothing.
class FriendsBar {
public:
    virtual ~FriendsBar() = default;
    // Builds the bubbles of the friends in RoutineData.ChallengeOpponents and sets their marks;
    // true when it built any, so that the friends' poll waits its whole period from now.
    virtual bool Build() { return false; }
    // Asks the back end for the friends' progress.
    virtual void RequestProgress() {}
    // The bar is open as a row; a tap on it changes this too.
    virtual bool Expanded() const { return false; }
    // Folds an expanded bar.
    virtual void Collapse() {}
    // Shows or hides the bar with the player's controls: a friend who is stretching keeps it up.
    virtual void ShowWithControls(bool) {}
    // Hides the bar whatever the friends are doing (a tour clip plays over it).
    virtual void Hide() {}
    // Removes the bubbles and the bar with them (the routine has ended, or has no friends).
    virtual void Remove() {}
    // Places the bar above or below the caption.
    virtual void PlaceForCaptions(bool) {}
};
