#pragma once
#include <string>

// The tension codes of the routine record's "Tension" entries (1 to 38): each has a name, from which
// the animator parameter "Tension_" + name is built, and a kind that decides what the driver does.
class TensionCodes {
public:
    enum class Kind { None, HandIK, Posture, Layer };

    static constexpr int Head = 1, Body = 14, Child = 15, Lunge = 17, CatLean = 19, CatCat = 21, CatCow = 22,
                         CobraUp = 26;

    // "" for 0 and for anything that is not a whole number from 1 to 38.
    static std::string Name(float code);
    // None for 0; hand-IK for 1 to 14 and for codes without a name.
    static Kind KindOf(float code);
    // The code's whole number from 1 to 38, else 0.
    static int Known(float code);
};
